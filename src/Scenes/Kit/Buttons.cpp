/*
 * Makes the buttons of the kit. Each one passes through `MakeButton`, which turns an image into a
 * named button that takes hits; `BlankButton` gives it a painted face and `TapArea` a clear one.
 * Labels and symbols go into the `ContentOf` child, so that they centre on the face and not on its
 * lip.
 */
#include "Scenes/Kit/Buttons.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

// Only a default: the size setters chained by a caller replace it.
constexpr Vec2 BUTTON_SIZE{320, 92};
/// The height of the darker edge under a face.
constexpr float LIP = 8;
constexpr float MARGIN = 18;
constexpr float ICON_SIZE = 48;
/// As a share of the button's side.
constexpr float GLYPH_SIZE = 0.58f;

std::string_view PathOf(Face face) {
    switch (face) {
    case Face::Coral: return "UI/button_coral";
    case Face::Teal: return "UI/button_teal";
    case Face::Gold: return "UI/button_gold";
    case Face::Cream: return "UI/button_cream";
    case Face::Paper: return "UI/button_paper";
    }
    // Reached by a value that has no case above, such as a newly added face.
    throw std::invalid_argument("Unknown face");
}

// `Solid` is needed because pictures and fills are made without taking hits. The button also gets
// the image as its own graphic.
ButtonNode MakeButton(NodeOf<Image> image, std::string name) {
    const ButtonNode button = image.Solid().Named(std::move(name)).Add<ZefUtil::UI::Button>();
    button->image = image;
    return button;
}

} // namespace

Color InkOn(Face face) {
    return face == Face::Coral || face == Face::Teal ? Colors::WHITE : Theme::INK;
}

ButtonNode BlankButton(Node parent, Face face, std::string name) {
    return MakeButton(Picture(parent, PathOf(face)).Size(BUTTON_SIZE), std::move(name));
}

Node ContentOf(Node button) {
    // On a button 92 high this leaves 84 units, whose middle lies 4 above the button's.
    return Group(button, "Content").Stretch(0, 0, 0, LIP);
}

ButtonNode TextButton(Node parent, Face face, std::string name, std::string_view labelId, std::string_view icon) {
    const ButtonNode button = BlankButton(parent, face, std::move(name));
    const Node content = ContentOf(button);
    // With an icon the label starts at 18 + 48 + 9 = 75, clear of the icon, which spans 22 to 70.
    // Without one it starts at 18.
    const float iconRoom = icon.empty() ? 0 : ICON_SIZE + MARGIN / 2;
    Label(content, Theme::HEADING, labelId)
        .Tint(InkOn(face))
        .Stretch(MARGIN + iconRoom, 0, MARGIN, 0)
        ->style.Edit()
        .wraps = false;
    if (!icon.empty()) {
        const auto image = Picture(content, icon).Size(ICON_SIZE, ICON_SIZE).Pin(Corner::LEFT).At(MARGIN + 4, 0);
        // Glyphs are white art and take the label's colour. Other icons have their own colours,
        // which a white tint leaves as they are.
        image.Tint(icon.starts_with("Glyphs/") ? InkOn(face) : Colors::WHITE);
    }
    return button;
}

ButtonNode GlyphButton(Node parent, Face face, std::string name, std::string_view glyph, float size) {
    const ButtonNode button = BlankButton(parent, face, std::move(name)).Size(size, size);
    Glyph(ContentOf(button), glyph, size * GLYPH_SIZE).Tint(InkOn(face));
    return button;
}

ButtonNode CloseButton(Node panel, std::string name) {
    // The offset is to the button's centre, so its edges lie 54 - 34 = 20 units inside the
    // panel's.
    return GlyphButton(panel, Face::Coral, std::move(name), "close", 68).Anchor(Corner::TOP_RIGHT).At(-54, -54);
}

ButtonNode TapArea(Node parent, std::string name) {
    // The fill is invisible but still there to be hit, which is what makes the area tappable.
    const ButtonNode button = MakeButton(Fill(parent, Colors::CLEAR), std::move(name));
    button->onClickScaleUpRate = 1;
    return button.Size(Theme::MIN_TAP_SIZE, Theme::MIN_TAP_SIZE);
}

} // namespace Kelmo
