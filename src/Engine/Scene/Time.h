#pragma once

#include "Engine/Core/Registry.h"

namespace Kelmo {

/// The time of the current frame.
struct Time {
    static Time& Current() { return Global<Time>(); }

    /// Begins a frame that follows the last one by so many real seconds.
    void Advance(double step) {
        ++frameCount;
        unscaledDeltaTime = static_cast<float>(step);
        deltaTime = unscaledDeltaTime * timeScale;
        unscaledTime += step;
        time += step * timeScale;
    }

    // Scripts may set these two.
    float timeScale = 1;
    int targetFrameRate = 60;

    int frameCount = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
};

} // namespace Kelmo
