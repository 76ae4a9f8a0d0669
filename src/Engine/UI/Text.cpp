/*
 * Draws a string from a layout that is worked out on demand. Layout compares the present style and
 * box with those it last used, but not the string, so SetText has to drop that record.
 */
#include "Engine/UI/Text.h"

#include "Engine/Render/Painter.h"

namespace Kelmo {

void Text::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        layoutInput.reset();
        Redraw::Request();
        Object().MarkLayoutChanged();
    }
}

const TextLayout& Text::Layout() const {
    if (const LayoutInput input{style, Object().Size()}; layoutInput != input) {
        layout.Set(text, style, input.box);
        layoutInput = input;
    }
    return layout;
}

bool Text::LacksGlyph() const {
    return std::ranges::any_of(Layout().Glyphs(), [](const auto& glyph) { return !glyph.metrics.exists; });
}

void Text::Draw(Painter& painter) const {
    const TextLayout& set = Layout();
    const Vec2 corner = Object().LocalRect().min;
    const auto drawGlyphs = [&](Color ink, float outline) {
        for (const TextLayout::Glyph& glyph : set.Glyphs()) {
            painter.DrawGlyph(glyph.character, glyph.metrics, corner + glyph.pen,
                              {ink, style->weight, set.FontSize(), outline});
        }
    };
    // The outlines go down before any letter, so that none covers a neighbouring letter. An
    // outline alpha of 0.5 on text of alpha 0.5 gives 0.25.
    if (outlineWidth > 0) {
        drawGlyphs(outlineColor->WithAlpha(outlineColor->a * color->a), outlineWidth);
    }
    drawGlyphs(color, 0);
}

Rect Text::LocalBounds() const {
    const Rect rect = Object().LocalRect();
    const Rect& lines = Layout().Bounds();
    // Lines may reach beyond the rectangle, so the bounds take in both, with the outline's width
    // around the lines.
    return rect.Union({rect.min + lines.min - outlineWidth.Get(), rect.min + lines.max + outlineWidth.Get()});
}

} // namespace Kelmo
