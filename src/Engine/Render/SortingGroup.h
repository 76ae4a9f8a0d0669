#pragma once

#include "Engine/Render/Visual.h"

namespace Kelmo {

/// Gives the UI graphics on and below its object their layer and order; the nearest group counts, and without one they
/// are at order 0 of `Default`. Sprites and lines keep their own.
class SortingGroup : public Visual {
public:
    void Narrow(DrawScope& scope) const override { scope.sorting = {sortingLayer, sortingOrder}; }

    Shown<SortingLayer> sortingLayer = SortingLayer::Default;
    Shown<int> sortingOrder = 0;
};

} // namespace Kelmo
