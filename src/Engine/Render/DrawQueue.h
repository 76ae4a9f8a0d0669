#pragma once

#include "Engine/Render/Visual.h"

namespace Kelmo {

/// The live drawables that reach into some part of the world, in drawing order. It keeps its memory between uses.
class DrawQueue {
public:
    struct Entry {
        /// Good until the end of the frame.
        Drawable* drawable;
        /// In the world.
        Rect clip;
        Sorting sorting;
        int sequence;
    };

    void Collect(const Rect& worldArea);
    /// Back to front.
    const std::vector<Entry>& Entries() const { return entries; }

    // For `Visual::Enqueue`.
    const Rect& Area() const { return area; }
    /// The part of the area in which masked sprites show.
    const Rect& MaskedArea() const { return maskedArea; }
    /// Leaves out a drawable whose bounds, in its object's space, miss the clip.
    void Add(Drawable& drawable, const Rect& localBounds, const DrawScope& scope) {
        if (drawable.Object().LocalToWorld().MapBounds(localBounds).Overlaps(scope.clip)) {
            entries.push_back({&drawable, scope.clip, scope.sorting, static_cast<int>(entries.size())});
        }
    }

private:
    void Visit(const SceneObject& object, DrawScope scope);

    std::vector<Entry> entries;
    Rect area;
    Rect maskedArea;
};

} // namespace Kelmo
