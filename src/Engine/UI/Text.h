#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLayout.h"

namespace Kelmo {

/// UTF-8 text in its object's rectangle. What does not fit is drawn all the same. It takes no hits unless told to.
class Text : public Graphic {
public:
    Text() { takesHits = false; }

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    /// Worked out again only after the text, the style or the size has changed.
    const TextLayout& Layout() const;
    /// Whether it is too large for its rectangle, even when shrunk.
    bool Overflows() const { return Layout().Overflows(); }
    bool LacksGlyph() const;

    float PreferredWidth() const override { return Layout().PreferredSize().x; }
    float PreferredHeight() const override { return Layout().PreferredSize().y; }
    void Draw(Painter& painter) const override;

    Shown<TextStyle> style;
    /// In units; 0 is no outline. It fades with the text.
    Shown<float> outlineWidth = 0;
    Shown<Color> outlineColor = Colors::BLACK;

protected:
    Rect LocalBounds() const override;

private:
    struct LayoutInput {
        TextStyle style;
        Vec2 box;

        bool operator==(const LayoutInput&) const = default;
    };

    std::string text;
    mutable TextLayout layout;
    /// None while the layout is that of another text.
    mutable std::optional<LayoutInput> layoutInput;
};

} // namespace Kelmo
