#pragma once

#include "Scripts/Data/Stage/StageModel.h"

namespace Kelmo {
class BoardController;
}

/// The play screen's board as the editors use it: with the whole picture in sight, whatever its size.
namespace Kelmo::EditorBoard {

/// A white picture whose window covers all of it. It belongs to no table, so the game never learns of it.
StageModelPtr MakeBlankStage(Vec2Int size);

/// Shows the board with that picture, scaled to the window and without letters.
void Load(BoardController& board, const StageModelPtr& stage);
/// With its frame.
void SetVisible(const BoardController& board, bool isVisible);

} // namespace Kelmo::EditorBoard
