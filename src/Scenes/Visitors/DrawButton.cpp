/*
 * Builds the button shared by the collection and the elevator, leaving its position, action and
 * price to the caller.
 */
#include "Scenes/Visitors/DrawButton.h"

namespace Kelmo {

DrawButtonParts DrawButton(Node parent, Face face, std::string name, std::string_view labelId) {
    const ButtonNode button = BlankButton(parent, face, std::move(name)).Size(320, 128);
    const Node content = ContentOf(button);
    Label(content, Theme::BODY, labelId).Tint(InkOn(face)).Width(280).At(0, 24);
    const Node tag = Pill(content, Theme::INK.WithAlpha(0.8f), {168, 48}).At(0, -26);
    // The values follow the order of the struct's fields. In the pill, the icon ends at -24 and
    // the price starts at -22, so they do not touch.
    return {button, Icon(tag, "dia", 44).At(-46, 0), Label(tag, Theme::BODY).Tint(Colors::WHITE).Width(96).At(26, 0),
            CornerBadge(button)};
}

} // namespace Kelmo
