#pragma once

#include "Runtime/Tween/Tween.h"

/// The writers, which put a tween's value into its target. One whose target is gone, or lacks a component, throws.
namespace Kelmo::UpdateFuncs {

using Writer = void (*)(Tween& tween);

/// Never null: a tween that writes nothing gets a writer that does nothing.
Writer WriterOf(const Tween& tween);

/// The repeat callback of a typing tween: shows so many characters of its text.
void TypeWriting(Tween& tween, int number);

} // namespace Kelmo::UpdateFuncs
