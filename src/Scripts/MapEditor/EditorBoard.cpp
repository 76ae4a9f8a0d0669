/*
 * Prepares a stage without a table row and fits the game's own board to the editor's window.
 * MakeBlankStage builds the stage, and Load binds it, then clears the letters and sets scale and
 * position.
 */
#include "Scripts/MapEditor/EditorBoard.h"

#include "Scripts/Game/Controllers/BoardController.h"

namespace Kelmo::EditorBoard {
namespace {

constexpr int NO_LETTER = -1;
/// A tiny board does not fill the window: a piece carried over it would hide most of it.
constexpr float LARGEST_SCALE = 2;

} // namespace

StageModelPtr MakeBlankStage(Vec2Int size) {
    const auto stage = std::make_shared<StageModel>();
    stage->PlayingStageEntity = std::make_shared<PlayingStageEntity>();
    stage->MapValue = std::make_shared<MapValue>();
    stage->MapValue->Size.SetAsVector(size);
    // The longer side, so that a picture of 8 by 12 gets 12.
    stage->MapValue->Mix.SetAsInt(std::max(size.x, size.y));
    stage->LoadBlink();
    return stage;
}

void Load(BoardController& board, const StageModelPtr& stage) {
    SetVisible(board, true);
    board.Bind(stage);
    ForEachCell(board.Size(), [&](Vec2Int cell) { board.SetLetter(cell, NO_LETTER); });

    // The scale shrinks as the view grows, and stops at 2 for views of half WINDOW_SIDE or less.
    const float scale = std::min(LARGEST_SCALE, WINDOW_SIDE / static_cast<float>(stage->ViewSize()));
    const Vec2 shownSize = board.Object().Size() * scale;
    board.enabledTouchLayer->SetSize(shownSize);
    board.Object().SetLocalScale(Vec2{scale});
    // Back by half the scaled size, which centres the picture on the parent's origin.
    board.Object().SetLocalPosition(-shownSize / 2.0f);
}

void SetVisible(const BoardController& board, bool isVisible) {
    board.Object().Parent()->SetActive(isVisible);
}

} // namespace Kelmo::EditorBoard
