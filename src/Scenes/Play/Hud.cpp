/*
 * Puts together the play screen's display: the head bar, the middle row, the banners of a clear,
 * the visitor toast and the tutorial. BuildHud makes one UIManager, passes it from builder to
 * builder so that each fills in its own fields, and then hands it to the screen. The order counts,
 * because the later parts read fields that the earlier ones set. FillHudResources is separate and
 * loads the pictures whose names depend on the language.
 */
#include "Scenes/Play/Hud.h"

#include "Engine/Scene/AppInfo.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Runtime/Translate/Translator.h"
#include "Scenes/Kit/Screens.h"
#include "Scenes/Play/HeadBar.h"
#include "Scenes/Play/MiddleRow.h"
#include "Scenes/Play/Tutorial.h"
#include "Scenes/Play/VisitorToast.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Hud/HintButtonController.h"
#include "Scripts/Game/Hud/RestoreWingController.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

constexpr float BANNER_HEAD_HEIGHT = 150;
// As high as TRAY_HEIGHT in Picker.h, so the lower banner takes up the strip that the tray is seen
// in.
constexpr float BANNER_BOTTOM_HEIGHT = 300;

void BuildClearBanner(NodeOf<UIManager> hud) {
    const Node head = EdgeBar(hud, "ClearHead", Corner::TOP, BANNER_HEAD_HEIGHT, Theme::CARPET);
    Icon(head, "sparkle", 44).Tint(Theme::GOLD).At(-300, 22);
    Icon(head, "sparkle", 26).Tint(Theme::CREAM).At(-322, -24);
    Icon(head, "sparkle", 44).Tint(Theme::GOLD).At(300, -18);
    Icon(head, "sparkle", 26).Tint(Theme::CREAM).At(322, 28);
    hud->clearHeadUI = head;
    hud->clearTitle = Fill(head).Named("Title");

    const Node bottom = EdgeBar(hud, "ClearBottom", Corner::BOTTOM, BANNER_BOTTOM_HEIGHT, Theme::CARPET);
    hud->clearBottomUI = bottom;
    hud->displayButton = TextButton(bottom, Face::Gold, "displayButton", "hud_next", "Glyphs/play").Size(380, 108);
    // Comes last, once both banners are in their fields; until a clear they stay out of sight.
    hud->HideClearUI();
}

} // namespace

HudParts BuildHud(NodeOf<GameManager> screen, Node bottomBar) {
    const auto hud = Make<UIManager>(screen, "Hud").Stretch().Sorted(Depth::HUD);
    hud->gameManager = screen;
    // Read here once, so the screen must have its picker before this call.
    hud->picker = screen->piecePicker;
    hud->bottomUI = bottomBar;
    const Node headBar = BuildHeadBar(hud);
    BuildMiddleRow(hud);
    BuildClearBanner(hud);

    screen->uiManager = hud;
    // Reads restoreWing, and the next line hintButton, which BuildMiddleRow sets; neither line can
    // move above the builders.
    screen->visitorToast = BuildVisitorToast(headBar, screen, hud->restoreWing->Object());
    screen->tutorialView = BuildTutorial(screen, hud->hintButton->Object());
    return {headBar};
}

void FillHudResources(ResourceManager& resources, TranslateManager& translations) {
    resources.ButtonPieceOn = Art("Hud/piece_on");
    resources.ButtonPieceOff = Art("Hud/piece_off");

    // The manager cannot be asked before it wakes.
    const Translator names("translate", translations.resourceFilePath);
    resources.ClearSprite = Art("Hud/" + names.Get("sprite_clear"));
    resources.PerfectSprite = Art("Hud/" + names.Get("sprite_perfect"));
    // Each title is filed under its own sprite name. The list is added to, not replaced, so a
    // second call on the same manager would enter the titles twice.
    for (const SpritePtr& title : ArtSeries("Hud", "title_")) {
        translations.sprites.push_back({title->name, title});
    }
}

} // namespace Kelmo
