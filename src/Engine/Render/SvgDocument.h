#pragma once

#include "Engine/Core/Bitmap.h"

#include <string>

namespace Kelmo {

/// The margins of a nine-slice, which keep their size while the middle stretches.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// A vector shape. Its root element gives the size in units, by `width` and `height` or by `viewBox`, and may declare
///
///     data-border="24"  or  data-border="LEFT TOP RIGHT BOTTOM"     the margins of a nine-slice
///     data-pivot="0.5 0"                                            the pivot, from the lower left
class SvgDocument {
public:
    /// Throws `ImageError` when there is no root element or it states no sensible size.
    explicit SvgDocument(std::string source);

    /// Stretched to exactly that size.
    Bitmap Rasterise(Vec2Int pixelSize) const;

    Vec2 size{};
    Vec2 pivot{0.5f};
    Borders borders;
    /// No other image has it.
    uint64_t contentId;

private:
    std::string text;
    /// Where further attributes of the root element go.
    size_t rootEnd = 0;
    bool hasViewBox = false;
};

} // namespace Kelmo
