#pragma once

#include "Runtime/UI/Scripts/Group/Developer/DeveloperController.h"
#include "Runtime/UI/Scripts/Group/GradeController.h"
#include "Runtime/UI/Scripts/Group/NumberChange.h"
#include "Runtime/UI/Scripts/Single/CircleLoading.h"
#include "Runtime/UI/Scripts/Single/SpriteText.h"
#include "Scenes/Kit/Graphics.h"

// The library's display widgets in the game's look, ready for a screen that wants one.
namespace Kelmo {

/// Stars between a pair of wings, over a row of hearts.
NodeOf<GradeController> GradeDisplay(Node parent, int gradeCount, int lifeCount);
/// It starts at `min`.
NodeOf<NumberChange> Stepper(Node parent, int min, int max, int gap = 1);
NodeOf<CircleLoading> Spinner(Node parent, Color color = Theme::INK);
/// Knows the digits and the full stop.
NodeOf<SpriteText> SpriteNumber(Node parent, std::string text, Color color = Theme::INK);
/// The two stand on the object's position.
NodeOf<Sorvid::Developer::DeveloperController> Developers(Node parent);

} // namespace Kelmo
