#pragma once

#include "Engine/Scene/Resources.h"
#include "Runtime/Pooling/FreeList.h"
#include "Runtime/Pooling/IPullingObject.h"

namespace Kelmo {

/// A pool of copies of one template, handed out by their `T` component, oldest first. The copies belong to their
/// scene: the pool destroys none, and forgets those that are destroyed.
template <class T>
class TemplatePuller {
public:
    /// Runs on a copy that is taken back (`pullingFunction`) or handed out (`usingFunction`).
    using Hook = Action<T&>;

    /// Without a template the pool hands out only what it was given.
    explicit TemplatePuller(Hook pullingFunction, Hook usingFunction = {})
        : usingFunction(std::move(usingFunction)), pullingFunction(std::move(pullingFunction)) {}
    TemplatePuller() = default;

    TemplatePuller(int readyObjectCount, Ref<SceneObject> source, Hook pullingFunction = {}, Hook usingFunction = {})
        : TemplatePuller(std::move(pullingFunction), std::move(usingFunction)) {
        templateObject = std::move(source);
        for (int i = 0; i < readyObjectCount; ++i) {
            PullingObject(CopyTemplate());
        }
    }

    TemplatePuller(int readyObjectCount, std::string_view templatePath, Hook pullingFunction = {},
                   Hook usingFunction = {})
        : TemplatePuller(readyObjectCount, Resources::LoadTemplate(templatePath), std::move(pullingFunction),
                         std::move(usingFunction)) {}

    T& GetObject() {
        Referable* free = pullingObjects.TakeOldest();
        T& object = free ? DownCast<T>(*free) : CopyTemplate();
        if (auto* pulled = dynamic_cast<IPullingObject*>(&object)) {
            pulled->ReadyUsing();
        }
        usingFunction(object);
        return object;
    }

    /// Takes a copy back. Does nothing for none, for a destroyed one and for one that is back already.
    void PullingObject(Ref<T> object) {
        if (!object || pullingObjects.Contains(*object)) {
            return;
        }
        if (auto* pulled = dynamic_cast<IPullingObject*>(&*object)) {
            pulled->ReadyPulling();
        }
        pullingFunction(*object);
        pullingObjects.Add(*object);
    }

    /// Forgets the free copies, which stay in their scene.
    void Clear() { pullingObjects.Clear(); }

private:
    T& CopyTemplate() {
        SceneObject& copy = templateObject->Copy();
        copy.name += "_" + std::to_string(index++);
        return copy.RequireComponent<T>();
    }

    FreeList pullingObjects;
    Hook usingFunction;
    Hook pullingFunction;
    Ref<SceneObject> templateObject;
    int index = 0;
};

} // namespace Kelmo
