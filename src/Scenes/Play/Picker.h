#pragma once

#include "Engine/UI/Pointer/EventTrigger.h"
#include "Scenes/Kit/Node.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"

namespace Kelmo {

/// What is seen of the tray: no more than the bars slide away by at a clear.
inline constexpr float TRAY_HEIGHT = 300;

/// A tray along the bottom of its parent, with a scrolling strip above a scroll bar. It has no cells yet.
NodeOf<PiecePickerController> BuildPicker(Node parent, Ref<SoundManager> sounds);
/// The template of a picker's cells, which takes hits; add the script that shows the piece.
NodeOf<EventTrigger> PickerCell(PiecePickerController& picker);

} // namespace Kelmo
