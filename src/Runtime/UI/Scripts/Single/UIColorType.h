/*
 * Defines four colour roles, two for surfaces and two for text.
 */
#pragma once

namespace Kelmo {

enum class UIColorType { Background, Point, TextOnBackground, TextOnPoint };

} // namespace Kelmo
