/*
 * Turns a string into measured glyphs, breaks them into lines, shrinks the font if the style
 * allows it, and gives each glyph its pen position. Advances and line widths are in font sizes, so
 * shrinking needs new line breaks but no new measuring. Break overwrites the lines and
 * `splitsWord`, so the last call before Place must be the one for the real box and the final font
 * size.
 */
#include "Engine/UI/TextLayout.h"

#include "Engine/Core/Unicode.h"
#include "Engine/Host/Host.h"

#include <limits>

namespace Kelmo {
namespace {

// In font sizes.
constexpr float LINE_HEIGHT = 1.1f;
/// From a line's top to its base line; it puts capitals and Hangul in the middle of the line.
constexpr float BASE_LINE = 0.9f;

// In units.
constexpr float SHRINK_STEP = 1;
/// A box that was given the text's own size holds it, whatever the rounding.
constexpr float TOLERANCE = 0.05f;
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

/// The share of the free room that comes before the text, for the three values of either alignment.
template <class Align>
float LeadingShare(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

bool Exceeds(Vec2 block, Vec2 box) {
    return block.x > box.x + TOLERANCE || block.y > box.y + TOLERANCE;
}

} // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    IFont& font = *Host::Current().font;
    glyphs.clear();
    while (!text.empty()) {
        const char32_t character = PopCodePoint(text);
        const bool isControl = character < U' ';
        // Control characters are not measured, and count as existing so that a line break is not
        // taken for a lacking glyph.
        glyphs.push_back({character, isControl ? GlyphMetrics{.exists = true} : font.Measure(character, style.weight)});
    }

    fontSize = style.fontSize;
    preferredSize.x = Break(style, UNBOUNDED).x;
    Vec2 block = Break(style, box.x);
    preferredSize.y = block.y;
    // A split word shrinks the text even if the block fits. From 28 with a least size of 26.5, the
    // sizes tried are 27 and 26.5.
    while (style.minFontSize > 0 && fontSize > style.minFontSize && (splitsWord || Exceeds(block, box))) {
        fontSize = std::max(fontSize - SHRINK_STEP, style.minFontSize);
        block = Break(style, box.x);
    }
    overflows = !glyphs.empty() && Exceeds(block, box);
    Place(style, box, block);
}

Vec2 TextLayout::Break(const TextStyle& style, float boxWidth) {
    const float maxWidth = style.wraps ? (boxWidth + TOLERANCE) / fontSize : UNBOUNDED;
    lines.clear();
    splitsWord = false;
    // Runs at least once, so an empty text has one line, which the maximum and the height below
    // need.
    do {
        lines.push_back(TakeLine(lines.empty() ? 0 : lines.back().end, maxWidth));
    } while (lines.back().end < glyphs.size());

    const float width = std::ranges::max(lines, {}, &Line::width).width;
    // The first line counts as LINE_HEIGHT and each further one as the spacing: three lines at
    // 1.25 make 1.1 + 2.5 = 3.6 font sizes.
    return Vec2{width, LINE_HEIGHT + style.lineSpacing * static_cast<float>(lines.size() - 1)} * fontSize;
}

TextLayout::Line TextLayout::TakeLine(size_t begin, float maxWidth) {
    Line line{begin, begin, 0};
    std::optional<Line> upToLastSpace;
    for (float pen = 0; line.end < glyphs.size(); ++line.end) {
        const Glyph& glyph = glyphs[line.end];
        pen += glyph.metrics.advance;
        if (glyph.character == U'\n') {
            ++line.end;
            break;
        }
        if (glyph.character == U' ') {
            // The line would end after the space, but its width stops before it, so trailing
            // spaces do not shift the alignment.
            upToLastSpace = {begin, line.end + 1, line.width};
        } else if (pen <= maxWidth || line.end == begin) {
            // The first glyph is taken even if it is too wide; otherwise the line would be empty
            // and Break would not end.
            line.width = pen;
        } else {
            splitsWord = splitsWord || !upToLastSpace;
            return upToLastSpace.value_or(line);
        }
    }
    return line;
}

void TextLayout::Place(const TextStyle& style, Vec2 box, Vec2 block) {
    const float left = (box.x - block.x) * LeadingShare(style.align);
    // Y points up: a block of 40 in the middle of a box of 100 has its top at 100 - 60 * 0.5 = 70.
    const float top = box.y - (box.y - block.y) * LeadingShare(style.verticalAlign);
    bounds = {{left, top - block.y}, {left + block.x, top}};

    float baseLine = top - BASE_LINE * fontSize;
    for (const Line& line : lines) {
        float x = (box.x - line.width * fontSize) * LeadingShare(style.align);
        for (size_t i = line.begin; i < line.end; ++i) {
            glyphs[i].pen = {x, baseLine};
            x += glyphs[i].metrics.advance * fontSize;
        }
        baseLine -= style.lineSpacing * fontSize;
    }
}

} // namespace Kelmo
