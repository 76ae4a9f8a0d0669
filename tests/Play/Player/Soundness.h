#pragma once

/// What must hold of the running game. Each check throws, saying what does not.
namespace Kelmo::Soundness {

/// At any moment: the screen stack is sound and no amount is negative.
void CheckAlways();

/// Once nothing moves: only the screens that belong there are shown, only the current one takes taps, and every piece
/// is in exactly one place.
void CheckAtRest();

} // namespace Kelmo::Soundness
