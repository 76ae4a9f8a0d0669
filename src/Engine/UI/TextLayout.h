#pragma once

#include "Engine/Host/IFont.h"

#include <string_view>

namespace Kelmo {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// All that decides where a text's glyphs go.
struct TextStyle {
    /// In units.
    float fontSize = 28;
    /// Above 0, a text that does not fit its box shrinks, down to this size.
    float minFontSize = 0;
    FontWeight weight = FontWeight::Regular;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// Lines break at spaces, in Korean too, and inside a word only when it is wider than the box.
    bool wraps = true;
    /// From base line to base line, in font sizes.
    float lineSpacing = 1.25f;

    bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 text set in a box whose lower-left corner is the origin. Setting it again reuses the memory.
class TextLayout {
public:
    struct Glyph {
        char32_t character;
        GlyphMetrics metrics;
        /// On the base line.
        Vec2 pen{};
    };

    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    /// One for each character, blank ones included.
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    /// After shrinking.
    float FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    /// Around the lines.
    const Rect& Bounds() const { return bounds; }
    /// The size at the style's own font size: the width if no line were wrapped, and the height as wrapped.
    Vec2 PreferredSize() const { return preferredSize; }
    bool Overflows() const { return overflows; }

private:
    struct Line {
        size_t begin;
        size_t end;
        /// In font sizes, without trailing spaces.
        float width;
    };

    /// Breaks the lines for the present font size, and gives the size of the block.
    Vec2 Break(const TextStyle& style, float boxWidth);
    Line TakeLine(size_t begin, float maxWidth);
    void Place(const TextStyle& style, Vec2 box, Vec2 block);

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    float fontSize = 0;
    Rect bounds;
    Vec2 preferredSize{};
    bool splitsWord = false;
    bool overflows = false;
};

} // namespace Kelmo
