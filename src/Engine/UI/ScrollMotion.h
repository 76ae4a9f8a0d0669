#pragma once

namespace Kelmo {

/// What happens at the ends of a scroll view's content.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// Where a scroll view stands on one axis, in the view's units.
struct ScrollSpan {
    /// From the content's left or lower edge to the view's; between 0 and `range` unless it is pulled past an end.
    float offset = 0;
    float range = 0;
    float viewLength = 0;
    MovementType ends = MovementType::Elastic;

    /// How far a position is before the start (negative) or past the end, where that matters.
    float Overshoot(float position) const;
};

/// The physics of scrolling on one axis. Each step is given the present span and answers with the new offset.
class ScrollMotion {
public:
    void Grab(const ScrollSpan& span);
    /// The finger has travelled so far since the grab, in the direction of the offset.
    float Pull(const ScrollSpan& span, float travel) const;
    /// Once a frame while held: learns the speed to go on with.
    void Follow(const ScrollSpan& span, float deltaTime);

    /// Glides so far, but not past an end.
    void Nudge(float distance);
    /// Once a frame while free: slows down, or springs back from an end.
    float Coast(const ScrollSpan& span, float deltaTime);
    void Stop();

private:
    float Glide(const ScrollSpan& span, float deltaTime);
    float SpringBack(float overshoot, float deltaTime);

    float velocity = 0;
    float glideLeft = 0;
    float grabOffset = 0;
    float lastOffset = 0;
};

} // namespace Kelmo
