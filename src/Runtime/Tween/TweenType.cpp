/*
 * Turns a tween type into its text, and a time type into a step in seconds.
 */
#include "Runtime/Tween/TweenType.h"

#include "Engine/Scene/Time.h"

#include <array>
#include <stdexcept>

namespace Kelmo {

std::string_view NameOf(TweenType type) {
    // The enumerator's value is the index, so both lists must keep one order: `Delay` is 8 and
    // picks the ninth entry. A value past the table makes `at` throw.
    static constexpr auto NAMES = std::to_array<std::string_view>(
        {"None",    "Sequance",  "Spawn",       "MoveLocal",      "Follow",      "Active",   "Scale", "Rotate",
         "Delay",   "Value",     "Bezier",      "Virtual",        "Alpha",       "Size",     "Shake", "TypeWriting",
         "Counter", "MoveWorld", "AlphaSprite", "AlphaUIGraphic", "BezierWorld", "WaitInput"});
    return NAMES.at(static_cast<size_t>(type));
}

float StepOf(TimeType type) {
    constexpr float FIXED_STEP = 0.02f;
    switch (type) {
    case TimeType::Scaled: return Time::Current().deltaTime;
    case TimeType::Unscaled: return Time::Current().unscaledDeltaTime;
    case TimeType::Fixed: return FIXED_STEP;
    case TimeType::Real: return 0;
    }
    // Reached only by a value that is none of the enumerators.
    throw std::out_of_range("There is no such time type");
}

} // namespace Kelmo
