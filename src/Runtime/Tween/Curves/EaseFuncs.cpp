/*
 * Supplies the easing curves, found by EaseType through a table of function pointers. Most entries
 * are built by templates that mirror or halve a curve with a slow start. The elastic curves take
 * more parameters, so an adapter fixes these to fit the table. The table must follow the order of
 * the enum; the assertion checks only its size.
 */
#include "Runtime/Tween/Curves/EaseFuncs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Kelmo::EaseFuncs {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Each family is written once, as the curve that starts slowly. `Out` and `InOut` make the other two of it.

template <EaseFunc In>
float Out(float rate) {
    // Runs the curve backwards and upside down. For the square, 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1 - In(1 - rate);
}

template <EaseFunc In>
float InOut(float rate) {
    // Each half runs the whole curve at double speed and half height. For the square, 0.25 gives
    // 0.125 and 0.75 gives 0.875.
    return rate < 0.5f ? In(2 * rate) / 2 : 1 - In(2 - 2 * rate) / 2;
}

template <int Exponent>
float Power(float rate) {
    if constexpr (Exponent == 1) {
        return rate;
    } else {
        return rate * Power<Exponent - 1>(rate);
    }
}

float OutBounce(float rate) {
    constexpr float SPAN = 2.75f;
    // Each arc is a parabola whose lowest point is `height` at `top / SPAN`. The numbers make
    // neighbours meet at 1: at 2 / SPAN the second gives 0.25 + 0.75 and the third 0.0625 +
    // 0.9375.
    const auto arc = [rate](float top, float height) { return SPAN * SPAN * Power<2>(rate - top / SPAN) + height; };
    if (rate < 1 / SPAN) {
        return arc(0, 0);
    }
    if (rate < 2 / SPAN) {
        return arc(1.5f, 0.75f);
    }
    return rate < 2.5f / SPAN ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float InBounce(float rate) {
    return 1 - OutBounce(1 - rate);
}

float PullBack(float rate, float overshoot) {
    // Below 0 at first, then up to 1: with 1.70158, a rate of 0.5 gives about -0.088.
    return rate * rate * (rate + overshoot * (rate - 1));
}

float InBack(float rate) {
    return PullBack(rate, 1.70158f);
}

/// Stronger, so that a curve of two halves overshoots by the same tenth.
float InBackByHalves(float rate) {
    return PullBack(rate, 2.5949094f);
}

float InExpo(float rate) {
    return std::exp2(10 * (rate - 1));
}

/// Swings around 0, ever wider, and ends at 1.
float Swing(float rate, float period) {
    // The ends are returned exactly, because the exponential factor is still about 0.001 at 0.
    if (rate == 0 || rate == 1) {
        return rate;
    }
    return -InExpo(rate) * std::sin((rate - 1 - period / 4) * 2 * PI / period);
}

/// The factor of a swing: it grows from 1 to `overshoot` within `reach` of an end, and is 1 farther away.
float Widening(float distance, float reach, float overshoot) {
    return overshoot > 1 && distance < reach ? 1 + distance / reach * (overshoot - 1) : 1;
}

template <float (*General)(float, float, float, float, float)>
float Usual(float rate) {
    // Start 0 and difference 1 make the result a plain share of the way.
    return General(0, 1, rate, 1, 0.3f);
}

float InSine(float rate) {
    return 1 - std::cos(rate * PI / 2);
}

float InCirc(float rate) {
    return 1 - std::sqrt(1 - rate * rate);
}

float Spring(float rate) {
    // Keeps the base of the power from going negative; progress outside the range gives 0 or 1.
    const float c = std::clamp(rate, 0.0f, 1.0f);
    return (c + std::pow(1 - c, 2.2f) * std::sin(c * PI * (0.2f + 2.5f * c * c * c))) * (1 + 1.2f * (1 - c));
}

// clang-format off
/// In the order of `EaseType`.
constexpr auto CURVES = std::to_array<EaseFunc>({
    Power<1>,
    Power<2>,         Out<Power<2>>,     InOut<Power<2>>,
    InBounce,         OutBounce,         InOut<InBounce>,
    InBack,           Out<InBack>,       InOut<InBackByHalves>,
    Usual<InElastic>, Usual<OutElastic>, Usual<InOutElastic>,
    Power<3>,         Out<Power<3>>,     InOut<Power<3>>,
    Power<4>,         Out<Power<4>>,     InOut<Power<4>>,
    Power<5>,         Out<Power<5>>,     InOut<Power<5>>,
    InSine,           Out<InSine>,       InOut<InSine>,
    InExpo,           Out<InExpo>,       InOut<InExpo>,
    InCirc,           Out<InCirc>,       InOut<InCirc>,
    Spring,
});
// clang-format on
static_assert(CURVES.size() == static_cast<size_t>(EaseType::Spring) + 1);

} // namespace

EaseFunc GetFunc(EaseType type) {
    const auto index = static_cast<size_t>(type);
    // A negative value becomes a huge index, so one comparison rejects it too.
    return index < CURVES.size() ? CURVES[index] : nullptr;
}

float InElastic(float start, float diff, float rate, float overshoot, float period) {
    constexpr float REACH = 0.4f;
    return start + diff * Swing(rate, period) * Widening(1 - rate, REACH, overshoot);
}

float OutElastic(float start, float diff, float rate, float overshoot, float period) {
    // The same curve from the other end: start and end are swapped and progress is reversed.
    return InElastic(start + diff, -diff, 1 - rate, overshoot, period);
}

float InOutElastic(float start, float diff, float rate, float overshoot, float period) {
    constexpr float REACH = 0.2f;
    // With an overshoot of 1, a rate of 0.75 gives t = 1.5 and so 1 minus half the swing at 0.5.
    const float t = 2 * rate;
    const float swing = Swing(std::min(t, 2 - t), period) * Widening(std::min(t, 1 - t), REACH, overshoot) / 2;
    return start + diff * (t < 1 ? swing : 1 - swing);
}

} // namespace Kelmo::EaseFuncs
