#pragma once

#include "Engine/Render/Visual.h"

namespace Kelmo {

/// Clips the UI graphics below its object, and their hits, to the object's rectangle. Masks nest.
class RectMask : public Visual {
public:
    void Narrow(DrawScope& scope) const override { scope.clip = scope.clip.Intersection(Object().WorldRect()); }
};

} // namespace Kelmo
