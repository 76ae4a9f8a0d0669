/*
 * Works out where one axis of the content goes next, while the caller applies the returned offset.
 * While the content is held, Grab fixes a base offset, Pull adds the finger's travel to it, and
 * Follow learns the speed from how the offset has changed. Once it is free, Coast chooses between
 * the spring past an elastic end, the glide that Nudge left, and the inertia that friction wears
 * down.
 */
#include "Engine/UI/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace Kelmo {
namespace {

// Rates, per second.
constexpr float FRICTION = 2.4f;
constexpr float SPRING_RATE = 16;
constexpr float GLIDE_RATE = 18;
constexpr float SPEED_SMOOTHING = 24;

/// Below these a movement is over.
constexpr float REST_SPEED = 8;
constexpr float REST_DISTANCE = 0.25f;

/// Just past an end the content follows this share of the finger's travel, and ever less from there.
constexpr float GIVE = 0.5f;
/// The stretch approaches the view's length and never reaches it.
constexpr float MAX_STRETCH = 0.95f;

// In a view of 100, a pull of 50 gives 50 * 0.5 * 100 / (25 + 100) = 20. Answering 0 at once also
// avoids 0 / 0 when the view has no length.
float Stretch(float pull, float viewLength) {
    return pull == 0 ? 0 : pull * GIVE * viewLength / (std::abs(pull) * GIVE + viewLength);
}

// The inverse of Stretch: 20 in a view of 100 is a share of 0.2, and 20 / (0.5 * 0.8) gives back
// 50. The cap on the share keeps the divisor above 0.
float PullFor(float stretch, float viewLength) {
    const float share = viewLength > 0 ? std::min(std::abs(stretch) / viewLength, MAX_STRETCH) : 0;
    return stretch / (GIVE * (1 - share));
}

// The share of a gap to close in one step. Two half steps close as much as one whole step,
// whatever the frame rate.
float Approach(float rate, float deltaTime) {
    return 1 - std::exp(-rate * deltaTime);
}

} // namespace

float ScrollSpan::Overshoot(float position) const {
    return ends == MovementType::Unrestricted ? 0 : position - std::clamp(position, 0.0f, range);
}

void ScrollMotion::Grab(const ScrollSpan& span) {
    Stop();
    const float stretch = span.Overshoot(span.offset);
    // Elastic content caught while stretched gets the pull that would have stretched it so, or it
    // would jump at the first movement.
    grabOffset = span.offset - stretch + PullFor(stretch, span.viewLength);
    lastOffset = span.offset;
}

float ScrollMotion::Pull(const ScrollSpan& span, float travel) const {
    const float wanted = grabOffset + travel;
    const float excess = span.Overshoot(wanted);
    return wanted - excess + (span.ends == MovementType::Elastic ? Stretch(excess, span.viewLength) : 0);
}

void ScrollMotion::Follow(const ScrollSpan& span, float deltaTime) {
    if (deltaTime > 0) {
        velocity = std::lerp(velocity, (span.offset - lastOffset) / deltaTime, Approach(SPEED_SMOOTHING, deltaTime));
        lastOffset = span.offset;
    }
}

void ScrollMotion::Nudge(float distance) {
    velocity = 0;
    glideLeft += distance;
}

float ScrollMotion::Coast(const ScrollSpan& span, float deltaTime) {
    const float overshoot = span.Overshoot(span.offset);
    if (span.ends == MovementType::Elastic && std::abs(overshoot) > REST_DISTANCE) {
        glideLeft = 0;
        return span.offset - overshoot + SpringBack(overshoot, deltaTime);
    }
    if (glideLeft != 0) {
        return Glide(span, deltaTime);
    }
    velocity -= velocity * Approach(FRICTION, deltaTime);
    if (std::abs(velocity) < REST_SPEED) {
        velocity = 0;
    }
    const float next = span.offset + velocity * deltaTime;
    const float excess = span.Overshoot(next);
    // An elastic end lets moving content run past it, and the spring catches it in a later step.
    if (excess != 0 && (span.ends == MovementType::Clamped || velocity == 0)) {
        velocity = 0;
        return next - excess;
    }
    return next;
}

void ScrollMotion::Stop() {
    velocity = 0;
    glideLeft = 0;
}

float ScrollMotion::Glide(const ScrollSpan& span, float deltaTime) {
    // Cuts the glide at the end: from offset 90 in a range of 100, a glide of 30 overshoots by 20
    // and keeps 10.
    glideLeft -= span.Overshoot(span.offset + glideLeft);
    const float step = std::abs(glideLeft) < REST_DISTANCE ? glideLeft : glideLeft * Approach(GLIDE_RATE, deltaTime);
    glideLeft -= step;
    return span.offset + step;
}

float ScrollMotion::SpringBack(float overshoot, float deltaTime) {
    // A critically damped spring, solved exactly, so that a long frame cannot make it swing.
    const float decay = std::exp(-SPRING_RATE * deltaTime);
    const float drift = (velocity + SPRING_RATE * overshoot) * deltaTime;
    velocity = (velocity - SPRING_RATE * drift) * decay;
    const float left = (overshoot + drift) * decay;
    // Both must be small, as content may pass the resting point at speed.
    if (std::abs(left) > REST_DISTANCE || std::abs(velocity) > REST_SPEED) {
        return left;
    }
    velocity = 0;
    return 0;
}

} // namespace Kelmo
