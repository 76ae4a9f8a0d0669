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

} // namespace EaseFuncs
} // namespace Kelmo
