#pragma once

#include "Engine/Core/Bitmap.h"

namespace Kelmo {

enum class FontWeight { Regular, Bold };

/// In fractions of the font size, from the pen on the base line; y is up.
struct GlyphMetrics {
    float advance = 0;
    Rect ink;
    /// False when the font lacks the character.
    bool exists = false;
};

/// One glyph to be drawn; lengths are pixels.
struct GlyphRequest {
    char32_t character;
    FontWeight weight;
    float fontSize;
    /// Above 0, the glyph's contour is drawn instead, reaching this far to either side.
    float outline;
    Vec2Int bitmapSize;
    /// From the bitmap's upper-left corner.
    Vec2 pen;
};

/// The game's one typeface.
class IFont {
public:
    /// Sizes and pen positions are honoured to this fraction of a pixel.
    static constexpr int SUBPIXELS = 4;

    virtual ~IFont() = default;

    virtual GlyphMetrics Measure(char32_t character, FontWeight weight) = 0;
    /// White, with the coverage as alpha.
    virtual Bitmap Rasterise(const GlyphRequest& request) = 0;
};

} // namespace Kelmo
