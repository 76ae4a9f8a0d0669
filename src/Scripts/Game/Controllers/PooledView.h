#pragma once

#include "Engine/Core/Registry.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Pooling/IPullingObject.h"
#include "Runtime/Pooling/TemplatePuller.h"

namespace Kelmo {

/// The base of the board's views, each class of which has one pool; see `CreateViewPools`.
template <class View>
class PooledView : public Component, public IPullingObject {
public:
    static auto& Puller() { return Global<TemplatePuller<View>>(); }

    void ReturnToPool() { Puller().PullingObject(static_cast<View&>(*this)); }
    void ReadyUsing() override { Object().SetActive(true); }
};

} // namespace Kelmo
