#pragma once

#include "Engine/Host/IFont.h"
#include "Engine/Render/Atlas.h"
#include "Engine/Render/Sprite.h"

namespace Kelmo {

enum class Tone {
    Natural,
    Grey,
    /// White, and opaque where the image is transparent.
    Inverse
};

/// A glyph at one size. Lengths count the font's subpixels.
struct GlyphShape {
    char32_t character;
    FontWeight weight;
    int fontSize;
    int outline;
    /// How far the pen is to the right of a pixel's edge.
    int phase;
};

/// The atlas images of sprites and glyphs. Asking for one that is there already allocates nothing.
class ImageCache {
public:
    /// The room that a glyph takes around its pen, in whole pixels with y down.
    static Rect BoxOf(const GlyphShape& glyph, const GlyphMetrics& metrics);

    const AtlasImage& White();
    const AtlasImage& Of(const TexturePtr& texture, Tone tone);
    const AtlasImage& Of(const std::shared_ptr<const SvgDocument>& shape, Vec2Int size, Tone tone);
    const AtlasImage& Of(const GlyphShape& glyph, const Rect& box);

    /// True when the images that earlier frames used are gone.
    bool BeginFrame() { return atlas.BeginFrame(); }

private:
    Atlas atlas;
};

} // namespace Kelmo
