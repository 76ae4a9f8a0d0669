#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Render/Atlas.h"

#include <span>

namespace Kelmo {

/// A part of an image, stretched over a parallelogram. It covers the pixels whose centres are inside it and the clip.
struct Quad {
    const AtlasImage* image;
    /// In the image's pixels, from its upper-left corner.
    Rect source;
    /// Maps the unit square, with (0, 0) at the source's upper-left corner, to the frame's pixels.
    Affine place;
    /// Whole pixels, within the frame.
    Rect clip;
    /// Multiplies the image; its alpha is premultiplied.
    Color32 tint;

    Rect Bounds() const { return place.MapBounds({{0, 0}, {1, 1}}); }
    /// The part of the bounds within the clip.
    Rect ClippedBounds() const { return Bounds().Intersection(clip); }
    /// The whole pixels whose centres are inside the bounds and the clip: all that it covers when it is upright.
    Rect CoveredPixels() const {
        const Rect bounds = Bounds();
        return Rect{glm::ceil(bounds.min - 0.5f), glm::ceil(bounds.max - 0.5f)}.Intersection(clip);
    }
    bool IsUpright() const { return place.xAxis.y == 0 && place.yAxis.x == 0; }

    bool operator==(const Quad&) const = default;
};

/// One frame as a display needs it. Places are real pixels from the upper-left corner.
struct DrawList : Referable {
    /// Calls `draw` with each run of quads that takes one draw call, back to front.
    template <std::invocable<std::span<const Quad>> Draw>
    void ForEachBatch(Draw draw) const {
        for (auto first = quads.begin(); first != quads.end();) {
            const auto end = std::find_if(first, quads.end(),
                                          [&](const Quad& quad) { return quad.image->page != first->image->page; });
            draw({first, end});
            first = end;
        }
    }

    bool operator==(const DrawList& other) const {
        return size == other.size && background == other.background && quads == other.quads;
    }

    Vec2Int size{};
    Color32 background;
    /// Back to front.
    std::vector<Quad> quads;
};

} // namespace Kelmo
