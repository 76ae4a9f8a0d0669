#pragma once

#include "Scenes/Kit/Node.h"
#include "Scripts/MapEditor/EditorScreen.h"

namespace Kelmo {

/// What the two editors share.
struct Workbench {
    Ref<BoardController> board;
    Ref<TouchNotifier> touches;
};

void BuildMapEditor(Node canvas, const Workbench& bench);
void BuildPieceEditor(Node canvas, const Workbench& bench, SoundManager& sounds);

} // namespace Kelmo
