/*
 * Checks text at two levels: the glyphs and lines that the layout reports, and the pixels that
 * reach a screenshot. The layout can be read straight after a change, without a frame in between,
 * while the pixel tests render and measure the lit area. Sizes are in screen units, and the
 * expected line breaks depend on the font size of 20 that Label() sets.
 */
#include "Engine/Core/Strings.h"
#include "Engine/Core/Unicode.h"
#include "Engine/UI/Text.h"
#include "Support/DrawingTest.h"

namespace Kelmo {
namespace {

class Texts : public DrawingTest {
protected:
    static Text& Label(std::string_view content, Vec2 size) {
        auto& text = Box({}, size).AddComponent<Text>();
        text.style.Edit().fontSize = 20;
        text.SetText(content);
        return text;
    }

    /// The lines as they are set, joined by '|'.
    static std::string LinesOf(const Text& text) {
        std::string lines;
        float baseLine = text.Layout().Glyphs().front().pen.y;
        for (const TextLayout::Glyph& glyph : text.Layout().Glyphs()) {
            if (std::exchange(baseLine, glyph.pen.y) != glyph.pen.y) {
                lines = std::string(Trim(lines)) + '|';
            }
            AppendUtf8(lines, glyph.character);
        }
        return lines;
    }

    /// Around the pixels that are mostly lit, in screen units from the upper left.
    Rect Ink() {
        const Bitmap frame = Screenshot();
        // Starts inside out, with its minimum at the far corner and its maximum at zero, so the
        // first lit pixel sets both. Without a lit pixel it stays that way.
        Rect ink{frame.size, {}};
        for (int y = 0; y < frame.size.y; ++y) {
            for (int x = 0; x < frame.size.x; ++x) {
                // Only the red channel is looked at, which lets a red outline count as ink too.
                ink = frame.At(x, y).r > 127 ? ink.Union({{x, y}, {x + 1, y + 1}}) : ink;
            }
        }
        return {ink.min / host.display->scale, ink.max / host.display->scale};
    }
};

// Breaks fall at spaces where there are any, in Korean as well. A word too long for the width is
// cut: four of these syllables fit into 80, so nine make lines of 4, 4 and 1.
TEST_F(Texts, WrapAtSpacesAndInsideOverlongWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"one two three four", "one two|three|four"},
        {"a\nb c", "a|b c"},
        {"그림을 완성해 보세요", "그림을|완성해|보세요"},
        {"가나다라마바사아자", "가나다라|마바사아|자"},
    };
    for (const auto& [content, lines] : cases) {
        EXPECT_EQ(LinesOf(Label(content, {80, 200})), lines);
    }
    // Even without any width a line takes one character; otherwise the wrapping could not get on.
    EXPECT_EQ(LinesOf(Label("ab", {0, 0})), "a|b");
}

// With a minimum size the text shrinks until the word fits on one line. In a box of 40 by 15 it
// stops at the minimum of 10 and reports the overflow.
TEST_F(Texts, ShrinkToFitAndTellWhenTheyCannot) {
    auto& text = Label("Congratulations", {110, 60});
    EXPECT_EQ(text.Layout().LineCount(), 2);

    text.style.Edit().minFontSize = 10;
    EXPECT_EQ(text.Layout().LineCount(), 1);
    EXPECT_THAT(text.Layout().FontSize(), testing::AllOf(testing::Gt(12), testing::Lt(20)));
    EXPECT_FALSE(text.Overflows());

    text.Object().SetSize({40, 15});
    EXPECT_EQ(text.Layout().FontSize(), 10);
    EXPECT_TRUE(text.Overflows());

    // The preferred sizes are those of the full font size, not of the shrunken one, so the text
    // returns to 20. The width is set first, so the height is asked for at that width.
    text.Object().SetWidth(text.PreferredWidth());
    text.Object().SetHeight(text.PreferredHeight());
    EXPECT_EQ(text.Layout().FontSize(), 20);
    EXPECT_EQ(text.Layout().LineCount(), 1);
    EXPECT_FALSE(text.Overflows());
}

// A line break does not count as a missing character; an Egyptian hieroglyph does.
TEST_F(Texts, TellWhenTheFontLacksACharacter) {
    EXPECT_FALSE(Label("Kelmo\n미술관", {}).LacksGlyph());
    EXPECT_TRUE(Label("\U00013000", {}).LacksGlyph());
}

// The box covers 10 to 90 of the screen, with its centre at 50. Ink() divides by the display's
// scale, so the same numbers hold at 1 and at 3.
TEST_F(Texts, InkLiesWhereTheAlignmentSaysAtAnyResolution) {
    auto& text = Label("H", {80, 80});
    for (const float scale : {1.0f, 3.0f}) {
        host.display->scale = scale;
        RunFrames();
        EXPECT_LT(glm::distance(Ink().Center(), Vec2(50)), 1.1f);
        EXPECT_NEAR(Ink().Size().y, 15, 1.1f);
    }
    // Measured at scale 3, the last of the loop, where the tolerance of 0.6 is less than two
    // pixels.
    const Rect plain = Ink();
    text.outlineWidth = 3;
    text.outlineColor = RED;
    EXPECT_LT(glm::distance(Ink().min, plain.min - 3.0f), 0.6f);
    EXPECT_LT(glm::distance(Ink().max, plain.max + 3.0f), 0.6f);

    text.outlineWidth = 0;
    text.style.Edit().align = TextAlign::Left;
    text.style.Edit().verticalAlign = TextVerticalAlign::Bottom;
    EXPECT_NEAR(Ink().min.x, 12, 1.5f);
    EXPECT_NEAR(Ink().max.y, 86, 1.5f);
}

} // namespace
} // namespace Kelmo
