/*
 * Makes the tweens that move, scale, size and rotate an object. The short forms read the object's
 * present state as the start and pass it to the full form, which ends in the site's Make. Forms
 * with a speed work out the time from the distance. Curved paths travel as a flat list of whole
 * numbers, written and read back by the two conversion functions, which must keep the same layout
 * and scale.
 */
#include "Runtime/Tween/Curves/BezierPath.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo::ZefTween {
namespace {

constexpr float PATH_STEPS_PER_UNIT = 1000;

Tween& Between(TweenType type, Target object, Vec2 from, Vec2 to, float time, const TweenSite& site) {
    return site.Make(type, std::move(object), {from, 0, 0}, {to, 0, 0}, time);
}

// Shortens the time but leaves start and end alone, so a capped tween covers the same way faster
// than the speed asked for.
Tween& AtMost(float maxTime, Tween& tween) {
    tween.Time = std::min(tween.Time, maxTime);
    return tween;
}

int ToPathSteps(float coordinate) {
    constexpr float LIMIT = 2e9f;
    // Casting a float beyond the range of int is undefined, so the value is limited first. fmax
    // also turns a NaN into the lower limit. The cast cuts off what is finer than a thousandth:
    // 1.2345 becomes 1234.
    return static_cast<int>(std::fmin(std::fmax(coordinate * PATH_STEPS_PER_UNIT, -LIMIT), LIMIT));
}

} // namespace

Tween& MoveLocal(Target object, Vec2 to, float time, TweenSite site) {
    // The start is read now, not when the tween begins to play. The object is copied rather than
    // moved, because another argument of the same call still reads it.
    return MoveLocal(object, object->LocalPosition(), to, time, std::move(site));
}

Tween& MoveLocal(Target object, Vec2 from, Vec2 to, float time, TweenSite site) {
    return Between(TweenType::MoveLocal, std::move(object), from, to, time, site);
}

Tween& MoveLocalWithSpeed(Target object, Vec2 to, float speed, TweenSite site) {
    return MoveLocalWithSpeed(object, object->LocalPosition(), to, speed, std::move(site));
}

Tween& MoveLocalWithSpeed(Target object, Vec2 from, Vec2 to, float speed, TweenSite site) {
    // From (0, 0) to (3, 4) at speed 10 the distance is 5, so the time is 0.5.
    return MoveLocal(std::move(object), from, to, glm::distance(from, to) / speed, std::move(site));
}

Tween& MoveLocalWithSpeedAndMaxTime(Target object, Vec2 to, float speed, float maxTime, TweenSite site) {
    return AtMost(maxTime, MoveLocalWithSpeed(std::move(object), to, speed, std::move(site)));
}

Tween& MoveLocalWithSpeedAndMaxTime(Target object, Vec2 from, Vec2 to, float speed, float maxTime, TweenSite site) {
    return AtMost(maxTime, MoveLocalWithSpeed(std::move(object), from, to, speed, std::move(site)));
}

Tween& MoveLocalX(Target object, float to, float time, TweenSite site) {
    return MoveLocalX(object, object->LocalPosition().x, to, time, std::move(site));
}

Tween& MoveLocalX(Target object, float from, float to, float time, TweenSite site) {
    // The other axis is read once, before the object is moved away, and serves as both start and
    // end. It therefore stays at the height the object has now.
    const float y = object->LocalPosition().y;
    return MoveLocal(std::move(object), {from, y}, {to, y}, time, std::move(site));
}

Tween& MoveLocalXWithSpeed(Target object, float to, float speed, TweenSite site) {
    return MoveLocalXWithSpeed(object, object->LocalPosition().x, to, speed, std::move(site));
}

Tween& MoveLocalXWithSpeed(Target object, float from, float to, float speed, TweenSite site) {
    // The absolute value keeps the time positive when the move goes to the left.
    return MoveLocalX(std::move(object), from, to, std::abs(to - from) / speed, std::move(site));
}

Tween& MoveLocalY(Target object, float to, float time, TweenSite site) {
    return MoveLocalY(object, object->LocalPosition().y, to, time, std::move(site));
}

Tween& MoveLocalY(Target object, float from, float to, float time, TweenSite site) {
    const float x = object->LocalPosition().x;
    return MoveLocal(std::move(object), {x, from}, {x, to}, time, std::move(site));
}

// Unlike the other forms, this one leaves its start open. The zero vectors and the time of 1 only
// stand in until the callback reads where the object has got to.
Tween& MoveLocalXWithSpeedFromLast(Target object, float to, float speed, TweenSite site) {
    Tween& tween = site.Make(TweenType::MoveLocal, std::move(object), {}, {}, 1);
    tween.LateSetValueFunc = [to, speed](Tween& self) {
        const Vec2 from = self.targetObject->LocalPosition();
        self.originValue = {from, 0, 0};
        // This field takes the way to go, not the end. From 100 to 40 at speed 30, it is -60 and
        // the time is 2. y has no difference and keeps its value.
        self.diffValue = {to - from.x, 0, 0, 0};
        self.Time = std::abs(to - from.x) / speed;
    };
    return tween;
}

Tween& MoveWorld(Target object, Vec2 from, Vec2 to, float time, TweenSite site) {
    return Between(TweenType::MoveWorld, std::move(object), from, to, time, site);
}

Tween& MoveWorldWithSpeed(Target object, Vec2 to, float speed, TweenSite site) {
    return MoveWorldWithSpeed(object, object->WorldPosition(), to, speed, std::move(site));
}

Tween& MoveWorldWithSpeed(Target object, Vec2 from, Vec2 to, float speed, TweenSite site) {
    // The distance is measured between world positions, so the speed is in world units even under
    // a scaled parent.
    return MoveWorld(std::move(object), from, to, glm::distance(from, to) / speed, std::move(site));
}

Tween& MoveWorldWithSpeedAndMaxTime(Target object, Vec2 to, float speed, float maxTime, TweenSite site) {
    return AtMost(maxTime, MoveWorldWithSpeed(std::move(object), to, speed, std::move(site)));
}

Tween& MoveWorldWithSpeedAndMaxTime(Target object, Vec2 from, Vec2 to, float speed, float maxTime, TweenSite site) {
    return AtMost(maxTime, MoveWorldWithSpeed(std::move(object), from, to, speed, std::move(site)));
}

Tween& MoveWorldByBezier(Target object, const std::vector<Vec2>& points, float time, TweenSite site) {
    // The value runs from 0 to 1 as the share of the path; the points themselves go into pathData.
    Tween& tween = site.Make(TweenType::BezierWorld, std::move(object), {}, {1, 0, 0, 0}, time);
    tween.pathData = BezierToChildData(points);
    return tween;
}

Tween& MoveWorldByBezierWithSpeed(Target object, const std::vector<Vec2>& points, float speed, TweenSite site) {
    // The time is 0 only until the length of the path is known.
    Tween& tween = MoveWorldByBezier(std::move(object), points, 0, std::move(site));
    // The path is built from the encoded points, not from the arguments, so that its length
    // belongs to the rounded points that the tween holds.
    auto path = std::make_shared<const BezierPath>(ChildDataToBezier(tween.pathData));
    tween.Time = path->Distance() / speed;
    // Keeps the measured path with the tween. The time is set before this, since the pointer is
    // moved away here.
    tween.Data = std::move(path);
    return tween;
}

std::vector<int> BezierToChildData(std::span<const Vec2> points) {
    std::vector<int> data;
    // Three numbers for each point, the third being 0: (1.5, -2) becomes 1500, -2000, 0.
    for (const Vec2 point : points) {
        data.insert(data.end(), {ToPathSteps(point.x), ToPathSteps(point.y), 0});
    }
    return data;
}

std::vector<Vec2> ChildDataToBezier(const std::vector<int>& data) {
    // The loop below reads in steps of three, so a list of 7 numbers is refused before it can read
    // past the end.
    if (data.size() % 3 != 0) {
        throw std::out_of_range("The path ends in the middle of a point");
    }
    std::vector<Vec2> points;
    for (size_t i = 0; i < data.size(); i += 3) {
        // Skips the third number and undoes the scaling: 1500, -2000, 0 becomes (1.5, -2).
        points.push_back(Vec2(data[i], data[i + 1]) / PATH_STEPS_PER_UNIT);
    }
    return points;
}

Tween& Scale(Target object, Vec2 to, float time, TweenSite site) {
    return Scale(object, object->LocalScale(), to, time, std::move(site));
}

Tween& Scale(Target object, Vec2 from, Vec2 to, float time, TweenSite site) {
    return Between(TweenType::Scale, std::move(object), from, to, time, site);
}

Tween& Size(Target object, Vec2 to, float time, TweenSite site) {
    return Size(object, object->SizeDelta(), to, time, std::move(site));
}

Tween& Size(Target object, Vec2 from, Vec2 to, float time, TweenSite site) {
    return Between(TweenType::Size, std::move(object), from, to, time, site);
}

Tween& Rotate(Target object, float to, float time, TweenSite site) {
    // The start is the rotation in the world, not the one relative to the parent.
    return RotateZ(object, object->WorldRotation(), to, time, std::move(site));
}

Tween& RotateZ(Target object, float from, float to, float time, TweenSite site) {
    // Angles go into z and are passed on as given: 350 to 10 is not changed here into a turn of 20
    // degrees.
    return site.Make(TweenType::Rotate, std::move(object), {0, 0, from, 0}, {0, 0, to, 0}, time);
}

} // namespace Kelmo::ZefTween
