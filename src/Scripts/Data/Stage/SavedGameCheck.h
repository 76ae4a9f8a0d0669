#pragma once

#include "Scripts/Data/Player/PlayingStageEntity.h"

namespace Kelmo {

/// Whether a game can be played to its end. One that was read from a file may hold anything; what is wrong is logged.
bool IsPlayable(const PlayingStageEntity& game);

} // namespace Kelmo
