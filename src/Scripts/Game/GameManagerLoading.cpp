// The part of GameManager that loads a picture and plays its intro.

#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/MinimapController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Hud/UIManager.h"
#include "Scripts/Game/Tutorial/TutorialView.h"
#include "Scripts/Util/SDKManager.h"

namespace Kelmo {
namespace {

/// How long the bare targets are shown before the pieces come.
constexpr float INTRO_DELAY = 1;
/// A piece flies in from so many times its distance from the middle of the window.
constexpr float FLY_IN_SPREAD = 10;
/// Those from the far corners fly faster, so that the whole intro holds the blocker for less than
/// `DimmedManager::LONGEST_BLOCK_FRAMES`.
constexpr float LONGEST_FLY_IN_TIME = 1.5f;

/// How many cells of the window have the piece's rarest colour.
int RarityOf(const PieceModelPtr& piece) {
    const ColorListManager& colors = GameService::Instance().ColorListManager;
    // The minimum of an empty range is undefined, so a piece must have at least one pixel.
    return std::ranges::min(piece->PixelList | std::views::transform([&](const auto& pixel) {
                                return colors.GetColorCount(pixel->Color.AsColor());
                            }));
}

// Rebuilds the list in ascending order of RarityOf: pieces with the counts 7, 2 and 5 come back as
// 2, 5 and 7. The map keeps hold of the pieces while the list is emptied and refilled.
void SortByRarestColor(ListContainer<PieceModel>& pieces) {
    std::multimap<int, PieceModelPtr> byRarity; // Equal keys keep their order.
    for (const auto& piece : pieces) {
        byRarity.emplace(RarityOf(piece), piece);
    }
    pieces.Clear();
    for (const auto& [rarity, piece] : byRarity) {
        pieces.Add(piece);
    }
}

} // namespace

// Binds the views to the new stage at once and leaves the intro to a chain of tweens: the delay
// ends in FlyBoardPiecesIn, the flights end in the bars sliding in, and the bars end in
// FinishIntro. Until then `isLoaded` stays false.
void GameManager::loadStage(StageModelPtr model) {
    minimap->Unbind();
    isLoaded = isCleared = false;
    // UIManager::Bind adds its handler anew on each load, so this has to come before it. Otherwise
    // handlers from earlier loads would run again at the end of this intro.
    OnFinishedLoadTween.Clear();
    stage = std::move(model);
    stage->LoadPiece(*stage->PlayingStageEntity);
    stage->LoadGem();

    board->Bind(stage);
    minimap->SetStage(stage);
    minimap->Object().SetActive(stage->IsBigMap());
    logo->Object().SetActive(!stage->IsBigMap());
    uiManager->Bind(stage);
    tutorialView->SettingTutorial();
    if (stage->MapValue->Order.AsInt() == 1) {
        SDKManager::ReqeustAtt();
    }
    // Sorted before the picker is bound, so that the picker starts out with the final order.
    SortByRarestColor(stage->PieceListInPicker());
    piecePicker->Bind(stage,
                      [self = Ref<GameManager>(this)](const PieceModelPtr& piece) { return self->createPiece(piece); });
    piecePicker->Object().SetActive(true);

    // Hides the pieces for the length of INTRO_DELAY; FlyBoardPiecesIn turns them on again.
    stage->IsEnabledPiece().SetAsBool(false);
    stage->IsEnabledTopper().SetAsBool(true);
    stage->IsEnabledColorMode().SetAsBool(true);
    Object().SetLocalPosition({0, 0});
    // This level of the blocker is held through the whole intro and given back in FinishIntro.
    UIManager::OpenDimmed(Colors::CLEAR);
    ZefTween::Delay(INTRO_DELAY).SubscribeComplete({this, &GameManager::FlyBoardPiecesIn});
}

// Gathers the flights under one parent tween, so that the bars wait until the flights are over.
void GameManager::FlyBoardPiecesIn() {
    stage->IsEnabledPiece().SetAsBool(true);
    Tween& flights = ZefTween::Spawn();
    for (const auto& piece : stage->PieceList) {
        if (piece->IsInBoard()) {
            BringIn(piece, flights);
        }
    }
    const auto showBars = [this] { uiManager->PlayShowUI().SubscribeComplete({this, &GameManager::FinishIntro}); };
    flights.SubscribeComplete({this, showBars}).Play();
}

// Takes a piece off the board and gives it back through PutPiece: at once when it lies outside the
// view window, otherwise when its flight ends.
void GameManager::BringIn(const PieceModelPtr& piece, Tween& flights) {
    SceneObject& view = createPiece(piece)->Controller->Object();
    view.SetParent(board->Object(), Keep::Local);
    board->RemovePiece(piece);
    piece->Place().SetAsEnum(PlaceOfPiece::Sky);

    // Positions here are local to the board, which has just become the view's parent.
    const Vec2 target = piece->PositionByLastCoordinate();
    if (!stage->IsInView(*piece, piece->Coordinate().AsVector())) {
        view.SetLocalPosition(target);
        board->PutPiece(piece, false);
        return;
    }
    const Vec2 windowCorner = BoardController::GetPositionAt(stage->ViewCoordinate().AsVector());
    const Vec2 middle = windowCorner + board->enabledTouchLayer->Size() / 2.0f;
    const Vec2 start = windowCorner + FLY_IN_SPREAD * (target - middle);
    view.SetLocalPosition(start);
    // The time limit overrides the speed: a flight that would take 4 seconds at FLIGHT_SPEED is
    // done in 1.5.
    flights.AddChild(
        ZefTween::MoveLocalWithSpeedAndMaxTime(view, start, target, PieceController::FLIGHT_SPEED, LONGEST_FLY_IN_TIME)
            .SetEase(EaseType::OutQuad)
            .SubscribeComplete({this, [this, piece] { board->PutPiece(piece, false); }}));
}

// The clock starts before `isLoaded` is set, because UIManager::Update begins to read it then. The
// handlers run last and find the blocker released and the back key set.
void GameManager::FinishIntro() {
    UIManager::CloseDimmed();
    stage->PlayingStageEntity->StartTimeCheck();
    isLoaded = true;
    SetBackKey();
    OnFinishedLoadTween();
}

// Gives the piece a view whose drags are reported to this manager, and returns the same model.
// Picker and board pieces both come through here; BringIn reaches the new view through the model's
// Controller.
PieceModelPtr GameManager::createPiece(const PieceModelPtr& piece) {
    PieceController& view = PieceController::Create(piece);
    view.OnBeginDragAction.Add({this, &GameManager::LiftPiece});
    view.OnDragAction.Add({this, &GameManager::MovePiece});
    view.OnEndDragAction.Add({this, &GameManager::DropPiece});
    view.OnCancelDragAction.Add({this, &GameManager::CancelDrag});
    return piece;
}

} // namespace Kelmo
