/*
 * Queues a sprite under its own sorting and clip, and draws it in a rectangle laid around its
 * pivot. Enabled masks stand in a global list, from which `SpriteMask::Area` makes one rectangle.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Core/Registry.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/Painter.h"

namespace Kelmo {
namespace {

struct LiveMasks {
    std::vector<Ref<SpriteMask>> list;
};

} // namespace

void SpriteRenderer::Enqueue(DrawQueue& queue, const DrawScope& /*scope*/) {
    if (sprite) {
        const Rect& clip = maskInteraction == MaskInteraction::None ? queue.Area() : queue.MaskedArea();
        queue.Add(*this, SpriteRenderer::LocalBounds(), {{sortingLayer, sortingOrder}, clip});
    }
}

void SpriteRenderer::Draw(Painter& painter) const {
    painter.DrawSprite(*sprite, LocalBounds(), {color});
}

Rect SpriteRenderer::LocalBounds() const {
    // A flip makes the extent negative, which mirrors the sprite about its pivot: 4 wide with a
    // pivot of 0.25, it runs from 1 to -3.
    const Vec2 extent = DrawnSize() * Vec2{flipX ? -1 : 1, flipY ? -1 : 1};
    const Vec2 corner = -sprite->Pivot() * extent;
    return {corner, corner + extent};
}

std::optional<Rect> SpriteMask::Area() {
    std::optional<Rect> area;
    for (const Ref<SpriteMask>& mask : Global<LiveMasks>().list) {
        const Rect rect = mask->Object().WorldRect();
        // The first mask is united with itself, as an empty rectangle could pull the origin in.
        area = rect.Union(area.value_or(rect));
    }
    return area;
}

void SpriteMask::OnEnable() {
    Global<LiveMasks>().list.emplace_back(this);
}

void SpriteMask::OnDisable() {
    std::erase(Global<LiveMasks>().list, Ref<SpriteMask>(this));
}

} // namespace Kelmo
