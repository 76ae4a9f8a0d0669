#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

namespace Kelmo {

/// Spins its object, to show that something is under way.
class CircleLoading : public Component {
public:
    /// Degrees a second, counter-clockwise.
    float rotateSpeed = 200;

protected:
    void Update() override {
        constexpr float FULL_TURN = 360;
        const float angle = Object().LocalRotation() + rotateSpeed * Time::Current().deltaTime;
        Object().SetLocalRotation(std::fmod(angle, FULL_TURN));
    }
};

} // namespace Kelmo
