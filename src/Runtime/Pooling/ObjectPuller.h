#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Pooling/FreeList.h"
#include "Runtime/Pooling/IPullingObject.h"

namespace Kelmo {

/// A pool, placed in a scene, of whatever a function makes.
class ObjectPuller : public Component {
public:
    using Creator = std::function<Ref<IPullingObject>()>;
    using Hook = Action<IPullingObject&>;

    /// Makes `pullingSize` objects ahead.
    void Init(Creator create, Hook onPulling = {}, Hook onUsing = {});

    Ref<IPullingObject> GetObject();
    /// Empty when the object is not a `T`.
    template <class T>
    Ref<T> GetObject() {
        return GetObject().As<T>();
    }

    /// Takes an object back, unless it is back already or destroyed.
    void PullingObject(Ref<IPullingObject> object);

    int pullingSize = 10;

private:
    FreeList objectList;
    Creator createFunction;
    Hook usingFunction;
    Hook pullingFunction;
};

} // namespace Kelmo
