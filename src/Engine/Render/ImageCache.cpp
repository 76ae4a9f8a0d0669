/*
 * Finds the atlas image for a plain white pixel, a sprite or a glyph, and rasterises only what the
 * atlas lacks. Each lookup builds a key and asks the atlas for it; on a miss it adds an entry with
 * a lambda that yields the pixels. A glyph takes two steps: the caller works out its box with
 * `BoxOf`, then passes that box on with the same glyph.
 */
#include "Engine/Render/ImageCache.h"

#include "Engine/Host/Host.h"

namespace Kelmo {
namespace {

/// Sets the keys of glyphs apart from those of sprites.
constexpr uint64_t GLYPH_BIT = uint64_t{1} << 63;
constexpr Color32 OPAQUE_WHITE = Color32::From(Colors::WHITE);

float ToPixels(int subpixels) {
    return static_cast<float>(subpixels) / IFont::SUBPIXELS;
}

Bitmap Toned(Bitmap bitmap, Tone tone) {
    if (tone == Tone::Natural) {
        return bitmap;
    }
    for (Color32& pixel : bitmap.pixels) {
        const Color color = pixel.ToColor();
        const float grey = color.Luminance();
        // Inverse keeps nothing but the alpha, turned round: 0.25 becomes 0.75.
        pixel = Color32::From(tone == Tone::Grey ? Color{grey, grey, grey, color.a} : Color{.a = 1 - color.a});
    }
    return bitmap;
}

} // namespace

Rect ImageCache::BoxOf(const GlyphShape& glyph, const GlyphMetrics& metrics) {
    // The metrics are per unit of font size with y up, so this scales them, turns y over and
    // shifts them by the phase.
    const Affine toPixels{{ToPixels(glyph.fontSize), 0}, {0, -ToPixels(glyph.fontSize)}, {ToPixels(glyph.phase), 0}};
    const Rect ink = toPixels.MapBounds(metrics.ink);
    // A clear pixel all round keeps the edges smooth when the glyph is scaled or turned.
    const float margin = ToPixels(glyph.outline) + 1;
    // Rounding outwards gives the bitmap a whole size: ink from 0.3 to 7.2 without an outline
    // becomes -1 to 9.
    return {glm::floor(ink.min - margin), glm::ceil(ink.max + margin)};
}

const AtlasImage& ImageCache::White() {
    constexpr Atlas::Key KEY{};
    const AtlasImage* known = atlas.Find(KEY);
    return known ? *known : atlas.Add(KEY, {1, 1}, Filter::Smooth, [] { return Bitmap({1, 1}, OPAQUE_WHITE); });
}

const AtlasImage& ImageCache::Of(const TexturePtr& texture, Tone tone) {
    const Atlas::Key key{texture->ContentId(), texture->Size(), static_cast<int>(tone)};
    const AtlasImage* known = atlas.Find(key);
    return known ? *known : atlas.Add(key, key.size, Filter::Point, [=] { return Toned(texture->Pixels(), tone); });
}

const AtlasImage& ImageCache::Of(const std::shared_ptr<const SvgDocument>& shape, Vec2Int size, Tone tone) {
    const Atlas::Key key{shape->contentId, size, static_cast<int>(tone)};
    const AtlasImage* known = atlas.Find(key);
    return known ? *known : atlas.Add(key, size, Filter::Smooth, [=] { return Toned(shape->Rasterise(size), tone); });
}

const AtlasImage& ImageCache::Of(const GlyphShape& glyph, const Rect& box) {
    // The character fills the low 32 bits and the weight lies above them. The box is not in the
    // key, so it must follow from the glyph alone.
    const uint64_t content = GLYPH_BIT | static_cast<uint64_t>(glyph.weight) << 32 | glyph.character;
    const Atlas::Key key{content, {glyph.fontSize, glyph.outline}, glyph.phase};
    if (const AtlasImage* known = atlas.Find(key)) {
        return *known;
    }
    // `pen` is measured from the box's corner: with a phase of 0.25 and a box that starts at -1,
    // it is 1.25.
    const GlyphRequest request{.character = glyph.character,
                               .weight = glyph.weight,
                               .fontSize = ToPixels(glyph.fontSize),
                               .outline = ToPixels(glyph.outline),
                               .bitmapSize = box.Size(),
                               .pen = Vec2{ToPixels(glyph.phase), 0} - box.min};
    return atlas.Add(key, request.bitmapSize, Filter::Smooth, [=] { return Host::Current().font->Rasterise(request); });
}

} // namespace Kelmo
