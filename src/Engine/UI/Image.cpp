/*
 * Draws a sprite or a plain rectangle in one call, or a dim in several. For a dim, `Draw` gathers
 * the cut-out images around it, and `DrawDim` then splits the visible world area at one hole after
 * another until each piece can be painted by itself. The list of holes is shared by all images and
 * refilled for each dim.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/Registry.h"
#include "Engine/Render/Painter.h"

namespace Kelmo {
namespace {

/// Kept between frames for its memory.
struct HoleList {
    // These pointers serve only the draw that gathered them; `FindHoles` clears them before it
    // searches.
    std::vector<const Image*> holes;
};

void FindHoles(const SceneObject& root, std::vector<const Image*>& holes) {
    holes.clear();
    root.VisitSubtree([&](const SceneObject& object) {
        const auto* image = object.GetComponent<Image>();
        if (image && image->IsLive() && image->material == Material::CutOut) {
            holes.push_back(image);
        }
    });
}

} // namespace

void Image::SetNativeSize() {
    if (sprite) {
        Object().SetSize(NativeSize());
    }
}

void Image::Draw(Painter& painter) const {
    if (material == Material::Dim) {
        auto& holes = Global<HoleList>().holes;
        // A dim without a parent searches its own subtree.
        FindHoles(Object().Parent() ? *Object().Parent() : Object(), holes);
        DrawDim(painter, painter.WorldClip().Intersection(Object().WorldRect()), holes, nullptr);
        return;
    }
    const Rect rect = DrawnRect();
    if (material == Material::CutOut || rect.IsEmpty()) {
        return;
    }
    const bool isGrey = material == Material::Grey;
    // The tint loses its hue but keeps its alpha.
    const float grey = color->Luminance();
    const SpriteBrush brush{isGrey ? Color{grey, grey, grey, color->a} : color.Get(),
                            isGrey ? Tone::Grey : Tone::Natural, spriteScale};
    if (!sprite) {
        painter.Fill(rect, brush.color);
    } else if (type == ImageType::Tiled) {
        painter.DrawTiles(*sprite, rect, brush);
    } else {
        painter.DrawSprite(*sprite, rect, brush);
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = Object().LocalRect();
    if (!preserveAspect || !sprite) {
        return rect;
    }
    // The smaller ratio fits both sides: a 100 by 50 sprite in a 200 by 200 rectangle has ratios 2
    // and 4, so it is drawn 200 by 100 in the middle.
    const Vec2 fit = rect.Size() / sprite->Size();
    const Vec2 half = sprite->Size() * std::min(fit.x, fit.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::DrawDim(Painter& painter, const Rect& area, std::span<const Image* const> holes,
                    const Image* enclosing) const {
    if (area.IsEmpty()) {
        return;
    }
    if (holes.empty()) {
        // `DrawnRect` and `LocalRect` are in an image's own space, so the painter begins with the
        // image whose rectangle is painted.
        painter.Begin(enclosing ? *enclosing : *this, area);
        if (!enclosing) {
            painter.Fill(Object().LocalRect(), color);
        } else if (enclosing->sprite) {
            // A hole without a sprite paints nothing and so leaves its whole rectangle clear.
            painter.DrawSprite(*enclosing->sprite, enclosing->DrawnRect(),
                               {color, Tone::Inverse, enclosing->spriteScale});
        }
        return;
    }
    const Image& hole = *holes.front();
    const auto others = holes.subspan(1);
    // The split works with upright world rectangles, so a turned hole counts with its bounds.
    const Rect overlap = area.Intersection(hole.Object().LocalToWorld().MapBounds(hole.DrawnRect()));
    if (overlap.IsEmpty()) {
        DrawDim(painter, area, others, enclosing);
        return;
    }
    for (const Rect& part : Surround(area, overlap)) {
        DrawDim(painter, part, others, enclosing);
    }
    // Where two holes overlap, nothing is dimmed.
    if (!enclosing) {
        DrawDim(painter, overlap, others, &hole);
    }
}

} // namespace Kelmo
