#include "Scenes/Play/PlayScreen.h"

#include "Runtime/Touch/TouchNotifier.h"
#include "Scenes/Kit/Graphics.h"
#include "Scenes/Kit/Screens.h"
#include "Scenes/Play/Board.h"
#include "Scenes/Play/Hud.h"
#include "Scenes/Play/Picker.h"
#include "Scripts/Game/Controllers/MinimapController.h"
#include "Scripts/Game/Controllers/PiecePickerCellController.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

constexpr Vec2 BOARD_CENTER{0, 135};
/// The middle of the logo and of the minimap, from the head bar's right end.
constexpr float CORNER_X = -92;

void BuildPickerCell(const GameManager& game) {
    const auto trigger = PickerCell(*game.piecePicker);
    auto& cell = trigger.Add<PiecePickerCellController>();
    cell.eventTrigger = trigger;
    cell.board = game.board;
    cell.piecePicker = game.piecePicker;
    cell.scrollView = game.piecePicker->scrollRect;
}

NodeOf<MinimapController> BuildMinimap(Node headBar, Ref<TouchNotifier> touches) {
    const auto minimap =
        Make<MinimapController>(headBar, "Minimap").Anchor(Corner::RIGHT).At(CORNER_X, 0).Size(120, 120);
    const auto image = Fill(minimap).Named("Image");
    // The paper hugs the image, whatever its shape, and lies behind it.
    Panel(image, Theme::PAPER, Shape::RoundSmall).Stretch(-6).Sorted({Depth::HUD.layer, Depth::HUD.order + 1});
    image.Sorted({Depth::HUD.layer, Depth::HUD.order + 2});
    minimap->minimapImage = image;
    // At twice its size, so that a touch stands for the middle of the window.
    minimap->previewRect = Picture(image, "Board/view_frame").Pin(Corner::BOTTOM_LEFT).Scale(2, 2);
    minimap->touchNotifier = std::move(touches);
    return minimap;
}

} // namespace

GameManager& BuildPlayScreen(Node canvas, SoundManager& sounds) {
    RegisterBoardTemplates();
    const auto screen = ScreenRoot<GameManager>(canvas);
    Fill(screen, Theme::CREAM).Named("Backdrop").Stretch();
    screen->soundManager = sounds;
    // Beside the screen, so that it sees a finger lift while the screen is hidden.
    screen->touchNotifier = Make<TouchNotifier>(canvas, "PlayTouches");
    screen->board = BuildBoard(screen, BOARD_CENTER, sounds);

    const Node bottomBar = Group(screen, "BottomBar").DockBottom(TRAY_HEIGHT);
    screen->piecePicker = BuildPicker(bottomBar, sounds);
    BuildPickerCell(*screen);

    const Node headBar = BuildHud(screen, bottomBar).headBar;
    screen->minimap = BuildMinimap(headBar, screen->touchNotifier);
    screen->logo = Picture(headBar, "UI/logo").Anchor(Corner::RIGHT).At(CORNER_X, 0).Size(140, 44);
    return *screen;
}

} // namespace Kelmo
