/*
 * Turns rectangles, sprites, tiles and glyphs from an object's space into quads in pixels, with
 * images from the cache. `Begin` has to come before a drawable's own calls, since it sets the
 * transform, clip, tint and footprint that they read. Every quad ends in `Emit`, which applies the
 * tint and drops what is clear or outside the clip. The footprint stays on the drawable from build
 * to build and tells whether it is changing size, and so whether its image is made at the exact
 * size or at a borrowed one.
 */
#include "Engine/Render/Painter.h"

namespace Kelmo {
namespace {

constexpr float MAX_RASTER_SIDE = Atlas::MAX_SHARED_SIDE;
constexpr float MAX_GLYPH_PIXELS = 400;
constexpr float MIN_BORROWED_PIXELS = 8;
/// A smaller change of scale from one frame to the next is rounding noise.
constexpr float SCALE_NOISE = 1e-4f;
/// Glyphs whose two scales differ by less are drawn as if they were equal.
constexpr float ASPECT_TOLERANCE = 0.01f;

/// Rounds a little off the half, where edges often lie and where noise would part two that should meet.
Vec2 Snap(Vec2 point) {
    // 2.49 goes up to 3, while 2.48 goes down to 2.
    return glm::floor(point + 0.513f);
}

Rect Snap(const Rect& rect) {
    return {Snap(rect.min), Snap(rect.max)};
}

Vec2 LengthsOf(const Affine& map) {
    return {glm::length(map.xAxis), glm::length(map.yAxis)};
}

/// The next of the fixed sizes, of which there are two to each doubling.
float BorrowedLength(float pixels) {
    // 100 pixels borrow 128, and the step after that is about 181. Rounding up means the image is
    // shrunk rather than enlarged, and a growing shape needs few images.
    return std::exp2(std::ceil(2 * std::log2(std::max(pixels, MIN_BORROWED_PIXELS))) / 2);
}

float RasterLength(float pixels, bool isSteady) {
    return std::clamp(std::round(isSteady ? pixels : BorrowedLength(pixels)), 1.0f, MAX_RASTER_SIDE);
}

/// Where a nine-slice is cut along one axis, in the image's pixels and in the frame's.
struct Cuts {
    // Four cuts bound three slices: margin, middle, margin.
    std::array<float, 4> source;
    std::array<float, 4> target;
};

/// `borders` are the two margins as fractions of the sprite, which unstretched would be `naturalLength` pixels long.
Cuts CutAxis(Vec2 borders, float naturalLength, float length, bool isSteady) {
    // The first margin has precedence, and the second cut never falls before it, so no slice has a
    // negative length.
    const auto cut = [&](float whole, float end) {
        const float first = std::min(std::round(borders.x * whole), end);
        return std::array{0.0f, first, std::max(end - std::round(borders.y * whole), first), end};
    };
    // An axis without borders is rasterised at its full length. One with borders keeps its natural
    // length, and the middle slice is stretched.
    const float wanted = borders == Vec2{} ? length : naturalLength;
    const float raster = RasterLength(wanted, isSteady);
    // Source and target differ while a size is borrowed. With borders of a quarter each, a natural
    // length of 40 and a drawn length of 100, the source is cut at 0, 11, 34, 45 and the target at
    // 0, 10, 90, 100.
    return {cut(raster, raster), cut(std::round(wanted), length)};
}

} // namespace

Painter::Painter(DrawList& list, ImageCache& images, const Rect& visibleWorld, int build)
    : list(list), images(images), build(build) {
    // The upper left corner of the visible world lands on pixel 0, 0, and y turns over because
    // pixels count downwards.
    const Vec2 scale = Vec2(list.size) / visibleWorld.Size();
    worldToPixels = {{scale.x, 0}, {0, -scale.y}, Vec2{-visibleWorld.min.x, visibleWorld.max.y} * scale};
}

void Painter::Begin(const Drawable& drawable, const Rect& clipInWorld) {
    toPixels = worldToPixels * drawable.Object().LocalToWorld();
    // Quarter turns count as upright too, as their edges still run along pixel rows and columns.
    isUpright = (toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0) || (toPixels.xAxis.x == 0 && toPixels.yAxis.y == 0);
    tint = drawable.tint;
    worldClip = clipInWorld;
    // The clip is rounded just as upright edges are, so the two meet on the same pixel.
    clip = Snap(worldToPixels.MapBounds(worldClip)).Intersection({{}, list.size});

    Drawable::Footprint& last = drawable.footprint;
    // Only the first `Begin` of a build compares and stores. A second one for the same drawable
    // would otherwise compare it with itself and find it at rest.
    if (last.build != build) {
        // A drawable that the previous build left out counts as steady, so it appears sharp at
        // once.
        const bool wasDrawn = last.build == build - 1;
        const Vec2 scale = LengthsOf(toPixels);
        const Vec2 size = drawable.LocalBounds().Size();
        const bool isRescaling = wasDrawn && glm::distance(scale, last.scale) > SCALE_NOISE * glm::length(scale);
        // A new size at an unchanged scale sets only the last flag. Glyphs look at `isRescaling`
        // alone, so text stays sharp while its box is resized.
        last = {build, scale, size, isRescaling, isRescaling || (wasDrawn && size != last.size)};
    }
    footprint = last;
}

void Painter::Fill(const Rect& rect, Color color) {
    EmitWhole(images.White(), PlaceOf(rect), color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteBrush& brush) {
    const Affine place = PlaceOf(rect);
    const Vec2 lengths = LengthsOf(place);
    // Turns away zero, infinite and NaN lengths, by which the nine-slice would divide.
    if (!std::isnormal(lengths.x * lengths.y)) {
        return;
    }
    if (sprite.GetTexture()) {
        EmitWhole(images.Of(sprite.GetTexture(), brush.tone), place, brush.color);
    } else if (sprite.GetBorders() == Borders{}) {
        // The raster follows both the scale and the rectangle here, so a change of either one
        // borrows a size.
        const bool isSteady = !footprint.isResizing;
        const Vec2Int size{RasterLength(lengths.x, isSteady), RasterLength(lengths.y, isSteady)};
        EmitWhole(images.Of(sprite.Shape(), size, brush.tone), place, brush.color);
    } else {
        DrawNineSlice(sprite, place, brush);
    }
}

void Painter::DrawTiles(const Sprite& sprite, const Rect& rect, const SpriteBrush& brush) {
    const Vec2 tile = sprite.Size() * brush.scale;
    const Vec2 tilePixels = tile * footprint.scale;
    const auto toLocal = toPixels.Inverse();
    // Tiles below one pixel would come in huge numbers. The negated test also catches NaN.
    if (!toLocal || !(std::min(tilePixels.x, tilePixels.y) >= 1)) {
        return;
    }
    // Taking the clip back into the object's space limits the loops to tiles in view, however
    // large the rectangle is.
    const Rect shown = toLocal->MapBounds(clip).Intersection(rect);
    if (shown.IsEmpty()) {
        return;
    }
    // The outer tiles may stick out of the rectangle, so the clip is narrowed to it until they are
    // drawn.
    const Rect outerClip = std::exchange(clip, clip.Intersection(Snap(toPixels.MapBounds(rect))));
    // With tiles of 2 from 0 and a shown part from 3 to 9, tiles 1 to 4 are drawn.
    const Vec2Int first = glm::floor((shown.min - rect.min) / tile);
    const Vec2Int end = glm::ceil((shown.max - rect.min) / tile);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            // Neighbours compute their common edge from the same index, so it rounds to the same
            // pixel for both.
            DrawSprite(sprite, {rect.min + Vec2(x, y) * tile, rect.min + Vec2(x + 1, y + 1) * tile}, brush);
        }
    }
    clip = outerClip;
}

void Painter::DrawGlyph(char32_t character, const GlyphMetrics& metrics, Vec2 pen, const GlyphBrush& brush) {
    const float pixels = brush.fontSize * std::max(footprint.scale.x, footprint.scale.y);
    if (metrics.ink.IsEmpty() || !(pixels >= 1)) {
        return;
    }
    // A positive x axis rules out mirrored and quarter-turned text. The y axis points the other
    // way, so the sum of the two is near 0 when the scales match: 20 and -20.1 still pass.
    const bool isSharp = !footprint.isRescaling && pixels <= MAX_GLYPH_PIXELS && toPixels.xAxis.x > 0 && isUpright &&
                         std::abs(toPixels.xAxis.x + toPixels.yAxis.y) < ASPECT_TOLERANCE * toPixels.xAxis.x;
    const float rasterPixels = isSharp ? pixels : std::min(BorrowedLength(pixels), MAX_GLYPH_PIXELS);
    const float pixelsPerUnit = rasterPixels / brush.fontSize;
    const auto toSubpixels = [](float length) { return static_cast<int>(std::lround(length * IFont::SUBPIXELS)); };
    GlyphShape glyph{character, brush.weight, toSubpixels(rasterPixels), toSubpixels(brush.outline * pixelsPerUnit), 0};

    Affine fromPen;
    if (isSharp) {
        // The text as a whole moves by whole pixels, so its glyphs keep their phases while it scrolls.
        const Vec2 offset = toPixels.MapVector(pen);
        // Whole pixels move the quad, and the rest becomes the phase drawn into the bitmap.
        // Rounding before the floor keeps the phase below a full pixel, and the floor keeps it
        // from going negative left of the origin.
        const float x = std::round(offset.x * IFont::SUBPIXELS) / IFont::SUBPIXELS;
        glyph.phase = toSubpixels(x - std::floor(x));
        fromPen.origin = Snap(toPixels.origin) + Vec2{std::floor(x), std::round(offset.y)};
    } else {
        // Takes bitmap pixels back to the object's units and turns y up again, so the object's own
        // transform can follow.
        fromPen = toPixels * Affine::From(pen, 0, Vec2{1, -1} / pixelsPerUnit);
    }
    const Rect box = ImageCache::BoxOf(glyph, metrics);
    // Tested before the image is asked for, so a glyph out of view is not rasterised.
    if (fromPen.MapBounds(box).Overlaps(clip)) {
        EmitWhole(images.Of(glyph, box), fromPen * Affine::From(box.min, 0, box.Size()), brush.color);
    }
}

// Maps the unit square onto the rectangle, from its upper left corner with y down. The corners are
// rounded before the axes are taken from them, so rectangles that share an edge still share it in
// pixels.
Affine Painter::PlaceOf(const Rect& rect) const {
    const auto corner = [&](Vec2 point) {
        return isUpright ? Snap(toPixels.MapPoint(point)) : toPixels.MapPoint(point);
    };
    const Vec2 upperLeft = corner({rect.min.x, rect.max.y});
    return {corner(rect.max) - upperLeft, corner(rect.min) - upperLeft, upperLeft};
}

void Painter::DrawNineSlice(const Sprite& sprite, const Affine& place, const SpriteBrush& brush) {
    const Vec2 lengths = LengthsOf(place);
    const Borders borders = sprite.GetBorders();
    const Vec2 across = Vec2{borders.left, borders.right} / sprite.Size().x;
    const Vec2 down = Vec2{borders.top, borders.bottom} / sprite.Size().y;
    const Vec2 natural = sprite.Size() * brush.scale * footprint.scale;
    // Borders that do not fit shrink alike on both axes, which keeps round corners round.
    const Vec2 margins = natural * Vec2{across.x + across.y, down.x + down.y};
    // Margins of 60 pixels on a length of 40 give a fit of two thirds.
    const float fit = 1 / std::max({1.0f, margins.x / lengths.x, margins.y / lengths.y});
    // Borders that fit make the raster depend on the scale alone, so resizing the rectangle leaves
    // it sharp. Otherwise its length follows the rectangle.
    const auto isSteady = [&](Vec2 axisBorders) {
        return fit < 1 || axisBorders == Vec2{} ? !footprint.isResizing : !footprint.isRescaling;
    };
    const Cuts columns = CutAxis(across, natural.x * fit, lengths.x, isSteady(across));
    const Cuts rows = CutAxis(down, natural.y * fit, lengths.y, isSteady(down));

    const AtlasImage& image = images.Of(sprite.Shape(), {columns.source.back(), rows.source.back()}, brush.tone);
    // Steps one pixel along each axis instead of the whole length, as the cuts are in pixels.
    const Affine fromCorner{place.xAxis / lengths.x, place.yAxis / lengths.y, place.origin};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const Rect source{{columns.source[x], rows.source[y]}, {columns.source[x + 1], rows.source[y + 1]}};
            const Rect target{{columns.target[x], rows.target[y]}, {columns.target[x + 1], rows.target[y + 1]}};
            Emit(image, source, fromCorner * Affine::From(target.min, 0, target.Size()), brush.color);
        }
    }
}

void Painter::Emit(const AtlasImage& image, const Rect& source, const Affine& place, Color color) {
    // The colour is multiplied by its alpha: red at half alpha becomes 0.5, 0, 0, 0.5.
    const float alpha = std::min(color.a * tint.a, 1.0f);
    const Quad quad{&image, source, place, clip, Color32::From(color * tint * Color{alpha, alpha, alpha, 1})};
    if (quad.tint.a > 0 && quad.Bounds().Overlaps(clip)) {
        list.quads.push_back(quad);
    }
}

void Painter::EmitWhole(const AtlasImage& image, const Affine& place, Color color) {
    Emit(image, {{}, image.size}, place, color);
}

} // namespace Kelmo
