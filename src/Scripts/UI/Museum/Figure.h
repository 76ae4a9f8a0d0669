#pragma once

#include "Engine/UI/Image.h"

/// What the curator and the visitors have in common: they are flip books, drawn facing left.
namespace Kelmo::Figure {

inline void Face(SceneObject& figure, bool isRight) {
    const Vec2 scale = figure.LocalScale();
    figure.SetLocalScale({std::copysign(scale.x, isRight ? -1.0f : 1.0f), scale.y});
}

/// Turns the pages of a walk: by updates, not by time.
struct Gait {
    static constexpr int UPDATES_PER_STEP = 7;

    void Advance(Image& image, std::span<const SpritePtr> steps) {
        if (updates++ % UPDATES_PER_STEP == 0) {
            image.sprite = steps[nextStep++ % steps.size()];
            image.SetNativeSize();
        }
    }

    int updates = 0;
    size_t nextStep = 0;
};

} // namespace Kelmo::Figure
