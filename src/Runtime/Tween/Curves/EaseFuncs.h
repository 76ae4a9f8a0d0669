#pragma once

namespace Kelmo {

// clang-format off
enum class EaseType {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    Spring,
};
// clang-format on

/// Maps progress from 0 to 1 to the share of the way covered. The exponential curves miss an end by a thousandth.
using EaseFunc = float (*)(float rate);

namespace EaseFuncs {

/// Null for a value that is no member.
EaseFunc GetFunc(EaseType type);

// The elastic curves in general. `period` is that of one swing, and an `overshoot` above 1 widens the swings near the
// steep end. Those of `EaseType` have overshoot 1 and period 0.3.
float InElastic(float start, float diff, float rate, float overshoot, float period);
float OutElastic(float start, float diff, float rate, float overshoot, float period);
float InOutElastic(float start, float diff, float rate, float overshoot, float period);

} // namespace EaseFuncs
} // namespace Kelmo
