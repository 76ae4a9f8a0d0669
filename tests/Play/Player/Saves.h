#pragma once

#include "Support/Driver.h"

namespace Kelmo {

/// Loads the game's tables into an application that has no scene, so that they can be changed and saved.
void LoadTables(Driver& driver);

/// Saves the progress of a player who has seen every tutorial step, has checked in today, and has cleared the first so
/// many pictures at a grade; a big picture at its only one. The tables must be loaded.
void SaveProgress(int clearedCount, int grade = 1);

} // namespace Kelmo
