#include "Scenes/GameScene.h"

#include "Scenes/Goods/Exchange.h"
#include "Scenes/Goods/GoodsBar.h"
#include "Scenes/Home/Attendance.h"
#include "Scenes/Home/HomeScreen.h"
#include "Scenes/Home/MenuBar.h"
#include "Scenes/Kit/Screens.h"
#include "Scenes/Managers.h"
#include "Scenes/Museum/Museum.h"
#include "Scenes/Pictures/Effects.h"
#include "Scenes/Pictures/PicturePopups.h"
#include "Scenes/Play/Board.h"
#include "Scenes/Play/Hud.h"
#include "Scenes/Play/PlayScreen.h"
#include "Scenes/Popups/HouseAdPanel.h"
#include "Scenes/Popups/Notices.h"
#include "Scenes/Popups/PausePopups.h"
#include "Scenes/Popups/SettingsPage.h"
#include "Scenes/Visitors/Collection.h"
#include "Scenes/Visitors/Elevator.h"

namespace Kelmo {

void BuildGameScene(Node root) {
    const Node canvas = Canvas(root);
    const Managers managers = BuildManagers(root, canvas);
    FillMuseumResources(managers.resources);
    FillBoardResources(managers.resources);
    FillHudResources(managers.resources, managers.translations);

    // Screens are set up in the order in which they are built; the home screen opens at once, so it comes last.
    const auto museum = BuildMuseum(canvas, managers.sound);
    GameManager& game = BuildPlayScreen(canvas, managers.sound);
    game.directTransition = BuildFrameEffects(canvas, game.board, managers.sound);
    BuildPicturePopups(canvas, museum);
    MenuBarController& menuBar = BuildMenuBar(canvas);
    museum->menuBar = menuBar;
    menuBar.stageController = museum;
    BuildGoodsBar(canvas);
    BuildVisitorCollection(canvas);
    BuildExchangeScreen(canvas); // In front of the collection, which stays up when a draw leads here.
    BuildVisitorDraw(canvas, managers.sound);
    BuildSettingsPage(canvas, managers.sound);
    BuildPausePopups(canvas);
    BuildAttendancePopup(canvas);
    BuildExitPopup(canvas);
    BuildConfirmPopup(canvas);
    BuildHomeScreen(canvas, menuBar, BuildHouseAdPanel(canvas));

    InitializeInOrder(root);
}

} // namespace Kelmo
