/*
 * Hands out twinkles from a pool that Awake sets up, so GetTwinkle has to wait for it. Twinkles
 * return themselves through the public Puller.
 */
#pragma once

#include "Runtime/Pooling/TemplatePuller.h"
#include "Runtime/Singleton/ComponentSoftBase.h"
#include "Scripts/UI/Museum/TwinkleController.h"

namespace Kelmo {

/// The scene's pool of twinkles.
class TwinkleManager : public ComponentSoftBase<TwinkleManager> {
public:
    TwinkleController& GetTwinkle() { return Puller.GetObject(); }

    Ref<SceneObject> twinkleTemplate;
    TemplatePuller<TwinkleController> Puller;

protected:
    void Awake() override;
};

} // namespace Kelmo
