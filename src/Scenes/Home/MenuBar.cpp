/*
 * Builds the bar along the bottom of the canvas, with five buttons side by side, and hands its
 * controller the buttons, the focus panel and the visitor badge. The focus panel is added before
 * the buttons, so that their symbols are drawn over it.
 */
#include "Scenes/Home/MenuBar.h"

#include "Scenes/Kit/Buttons.h"

namespace Kelmo {
namespace {

constexpr Vec2 SLOT_SIZE{Theme::REFERENCE_SIZE.x / 5, Theme::MENU_BAR_HEIGHT};
constexpr float SYMBOL_SIZE = 60;

/// Slots count from the middle one.
ButtonNode MenuButton(Node bar, float slot, std::string name, std::string_view symbol) {
    // With the pivot on the left, the x given below is the slot's left edge: slot -2 starts at
    // -2.5 widths, the left end of the five, and slot 0 at -0.5.
    const ButtonNode button = TapArea(bar, std::move(name)).Size(SLOT_SIZE).Pivot(Corner::LEFT);
    Picture(button, symbol).Size(SYMBOL_SIZE, SYMBOL_SIZE);
    return button.At((slot - 0.5f) * SLOT_SIZE.x, 0).Repeatable();
}

} // namespace

MenuBarController& BuildMenuBar(Node canvas) {
    using Menu = MenuBarController;
    const Node bar =
        Fill(canvas, Theme::INK).Named("MenuBar").DockBottom(Theme::MENU_BAR_HEIGHT).Solid().Sorted(Depth::BARS);
    Menu& menu = bar.Add<Menu>();
    menu.rectTransform = bar;
    // Its pivot stays in the middle, so -2 widths is the centre of the leftmost slot and no half
    // slot is taken off.
    menu.backFocus = Panel(bar, Theme::CORAL).Size(SLOT_SIZE - Vec2{24, 20}).At(-2 * SLOT_SIZE.x, 0);

    menu.allStageButton = MenuButton(bar, -2, "LoadAllStage", "Glyphs/museum").Calls(menu, &Menu::LoadAllStage);
    menu.speicalStageButton =
        MenuButton(bar, -1, "LoadSpeicalStage", "Icons/crown").Calls(menu, &Menu::LoadSpeicalStage);
    const ButtonNode visitors = MenuButton(bar, 0, "MoveToVisitorCollection", "Glyphs/person");
    menu.visitorCollectionButton = visitors.Calls(menu, &Menu::MoveToVisitorCollection);
    menu.shopButton = MenuButton(bar, 1, "MoveToShop", "Icons/gold").Calls(menu, &Menu::MoveToShop);
    menu.settingButton = MenuButton(bar, 2, "OpenSettingPopup", "Glyphs/gear").Calls(menu, &Menu::OpenSettingPopup);

    const Badge badge = CornerBadge(visitors, Theme::TEAL);
    // Moved further in than a badge's usual place, since the symbol is smaller than the tap area
    // whose corner it hangs on.
    menu.visitorBadge = badge.disc.At(-30, -26);
    menu.visitorCountText = badge.count;
    return menu;
}

} // namespace Kelmo
