#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/ImageCache.h"
#include "Engine/Render/Visual.h"

namespace Kelmo {

struct SpriteBrush {
    Color color;
    Tone tone = Tone::Natural;
    /// Enlarges the borders of a nine-slice, and tiles.
    float scale = 1;
};

struct GlyphBrush {
    Color color;
    FontWeight weight;
    float fontSize;
    /// Above 0, the contour is drawn instead of the glyph.
    float outline = 0;
};

/// Turns what drawables draw, each in its object's space, into the quads of one frame.
///
/// Upright edges are moved to whole pixels, so neighbours meet without a seam. Shapes and glyphs are rasterised at the
/// very size they cover; only while one grows or shrinks does it borrow the next of a few fixed sizes.
class Painter {
public:
    /// `build` counts the frames built, one up each time.
    Painter(DrawList& list, ImageCache& images, const Rect& visibleWorld, int build);

    /// What follows is drawn for that drawable.
    void Begin(const Drawable& drawable, const Rect& clipInWorld);
    const Rect& WorldClip() const { return worldClip; }

    void Fill(const Rect& rect, Color color);
    /// A rectangle whose `min` is beyond its `max` mirrors the sprite.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteBrush& brush);
    void DrawTiles(const Sprite& sprite, const Rect& rect, const SpriteBrush& brush);
    void DrawGlyph(char32_t character, const GlyphMetrics& metrics, Vec2 pen, const GlyphBrush& brush);

private:
    Affine PlaceOf(const Rect& rect) const;
    void DrawNineSlice(const Sprite& sprite, const Affine& place, const SpriteBrush& brush);
    void Emit(const AtlasImage& image, const Rect& source, const Affine& place, Color color);
    void EmitWhole(const AtlasImage& image, const Affine& place, Color color);

    DrawList& list;
    ImageCache& images;
    Affine worldToPixels;
    int build;

    // Of the present drawable.
    Affine toPixels;
    Rect worldClip;
    Rect clip;
    Color tint;
    Drawable::Footprint footprint;
    bool isUpright = true;
};

} // namespace Kelmo
