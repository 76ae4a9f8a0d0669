#pragma once

#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/ClearParam.h"

namespace Kelmo {

/// Deals the game that follows a clear directly, and makes it the current one. Null when the player is to go to the
/// museum instead: the floor or the early game is over, or the next picture is not one to start unasked.
StageModelPtr StartNextGame(const ClearParam& clear);

} // namespace Kelmo
