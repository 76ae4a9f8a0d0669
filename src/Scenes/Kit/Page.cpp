/*
 * Splits a screen into an awning and a body that meet at one height, and hands back the body and
 * the close button.
 */
#include "Scenes/Kit/Page.h"

namespace Kelmo {
namespace {

constexpr float AWNING_HEIGHT = 100;

} // namespace

PageFrame Page(Node screen, std::string_view titleId, std::string closeName, float barHeight) {
    // With a bar of 76, the awning is 176 high and the body starts 176 below the top.
    const float top = barHeight + AWNING_HEIGHT;
    Fill(screen, Theme::CREAM).Stretch().Solid();
    const Node body = Group(screen, "Body").Stretch(0, top, 0, Theme::MENU_BAR_HEIGHT);

    const Node awning = Fill(screen, Theme::CARPET).Named("Awning").DockTop(top).Solid();
    const auto fringe = Picture(awning, "UI/scallop").Tint(Theme::CARPET);
    // Held by its top edge, the fringe hangs below the awning, whose colour it shares.
    fringe.DockBottom(fringe->NativeSize().y).Pivot(Corner::TOP)->type = ImageType::Tiled;
    const Node heading = Group(awning, "Heading").DockBottom(AWNING_HEIGHT);
    PanelTitle(heading, titleId).Tint(Theme::PAPER);
    return {body, CloseButton(heading, std::move(closeName))};
}

} // namespace Kelmo
