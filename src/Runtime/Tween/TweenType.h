#pragma once

#include <string_view>

namespace Kelmo {

/// The kind of a tween; what it writes, if anything, follows from it.
enum class TweenType {
    None,
    Sequance,
    Spawn,
    MoveLocal,
    Follow,
    Active,
    Scale,
    Rotate,
    Delay,
    Value,
    Bezier,
    Virtual,
    Alpha,
    Size,
    Shake,
    TypeWriting,
    Counter,
    MoveWorld,
    AlphaSprite,
    AlphaUIGraphic,
    BezierWorld,
    WaitInput,
};

std::string_view NameOf(TweenType type);

/// When a group of tweens that play together is over.
enum class SpawnType { WaitAll, WaitAnyKeepPlayOtherChilds, WaitAnyCancelOtherChilds, WaitAnySkipOtherChilds };

/// The clock that a tween runs on. Nothing drives `Real`, so a tween on it stands still.
enum class TimeType { Scaled, Unscaled, Fixed, Real };

/// The seconds by which that clock advances in this frame.
float StepOf(TimeType type);

} // namespace Kelmo
