/*
 * Chooses by tween type a plain function that writes the tween's current state to its target
 * object. `WriterOf` makes that choice, and the chosen writer takes what it needs from the tween
 * at each call. What must last between calls, such as a found component, a built path or a resting
 * position, is kept in the tween's `Data`, as the functions themselves have no state. Typing
 * stands apart: it is driven by a repeat number instead of a value.
 */
#include "Runtime/Tween/UpdateFuncs.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Unicode.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "Runtime/Tween/Curves/BezierPath.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo::UpdateFuncs {
namespace {

/// The run's data, which is made at its first use.
template <class T, class Make>
const T& DataOf(Tween& tween, Make make) {
    // The type now held is the only sign that the data was made, so content of another type is
    // replaced.
    if (!std::holds_alternative<T>(tween.Data)) {
        tween.Data.emplace<T>(make());
    }
    return std::get<T>(tween.Data);
}

template <class T>
T& ComponentOf(Tween& tween) {
    // The component is looked up once and then kept as a plain `Component`. The cast to a
    // reference throws if the one kept is not a `T`.
    return dynamic_cast<T&>(*DataOf<Ref<Component>>(tween, [&] { return &tween.targetObject->RequireComponent<T>(); }));
}

void None(Tween& /*tween*/) {}

template <void (Transform::*Set)(Vec2)>
void Place(Tween& tween) {
    (*tween.targetObject.*Set)(Vec2(tween.CurrentValue));
}

template <void (Transform::*Set)(Vec2)>
void PlaceOnPath(Tween& tween) {
    // The path is decoded from `pathData` only when `Data` holds none, so later changes to
    // `pathData` do not bend a path already built.
    const auto& path = DataOf<std::shared_ptr<const BezierPath>>(
        tween, [&] { return std::make_shared<BezierPath>(ZefTween::ChildDataToBezier(tween.pathData)); });
    (*tween.targetObject.*Set)(path->Point(tween.CurrentValue.x));
}

void Rotate(Tween& tween) {
    tween.targetObject->SetWorldRotation(tween.CurrentValue.z);
}

template <class Drawn>
void Alpha(Tween& tween) {
    ComponentOf<Drawn>(tween).SetAlpha(tween.CurrentValue.w);
}

void Active(Tween& tween) {
    // `diffValue` holds two states here, not a difference: x applies until the rate reaches 1, y
    // from then on. With (1, 0) the target is active during the run and inactive at its end.
    tween.targetObject->SetActive((tween.Rate < 1 ? tween.diffValue.x : tween.diffValue.y) >= 1);
}

/// The value was computed before the new difference, so the target trails by a frame.
void Follow(Tween& tween) {
    // Unlike the other writers, this one cannot make its data: `Data` must already hold the
    // followed object, or `std::get` throws.
    const Vec2 followed = std::get<Ref<SceneObject>>(tween.Data)->WorldPosition();
    // Measured from the origin, not from the last position: origin (1, 0) and followed (4, 2) give
    // (3, 2).
    tween.diffValue = {followed - Vec2(tween.originValue), 0, 0};
    tween.targetObject->SetWorldPosition(Vec2(tween.CurrentValue));
}

void Shake(Tween& tween) {
    // Recorded before the first offset is applied, so offsets do not add up and the last write can
    // restore the exact position.
    const Vec2 base = DataOf<Vec2>(tween, [&] { return tween.targetObject->LocalPosition(); });
    const Vec4 reach = tween.diffValue;
    const Vec2 offset{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
    tween.targetObject->SetLocalPosition(tween.Rate < 1 ? base + offset : base);
}

void WaitInput(Tween& tween) {
    // Any other content of `Data` leaves the rate as it is.
    if (const auto* signal = std::get_if<std::string>(&tween.Data); signal && *signal == ZefTween::NEXT) {
        tween.Rate = 1;
    }
}

// A `Graphic` wins when the target has both components. With neither, the tween writes nothing,
// whereas the two explicit alpha types require their component.
Writer AlphaWriterOf(const SceneObject& target) {
    if (target.GetComponent<Graphic>()) {
        return Alpha<Graphic>;
    }
    return target.GetComponent<SpriteRenderer>() ? Alpha<SpriteRenderer> : None;
}

} // namespace

Writer WriterOf(const Tween& tween) {
    switch (tween.Type()) {
    case TweenType::MoveLocal: return Place<&Transform::SetLocalPosition>;
    case TweenType::MoveWorld: return Place<&Transform::SetWorldPosition>;
    case TweenType::Scale: return Place<&Transform::SetLocalScale>;
    case TweenType::Size: return Place<&Transform::SetSizeDelta>;
    case TweenType::Bezier: return PlaceOnPath<&Transform::SetLocalPosition>;
    case TweenType::BezierWorld: return PlaceOnPath<&Transform::SetWorldPosition>;
    case TweenType::Rotate: return Rotate;
    // The target is examined here already, so it must exist when the writer is chosen.
    case TweenType::Alpha: return AlphaWriterOf(*tween.targetObject);
    case TweenType::AlphaUIGraphic: return Alpha<Graphic>;
    case TweenType::AlphaSprite: return Alpha<SpriteRenderer>;
    case TweenType::Active: return Active;
    case TweenType::Follow: return Follow;
    case TweenType::Shake: return Shake;
    case TweenType::WaitInput: return WaitInput;
    default: return None;
    }
}

void TypeWriting(Tween& tween, int number) {
    const std::u16string text = ToUtf16(tween.stringData);
    // The first cycle has passed already, so even an empty text needs one more to end on.
    tween.RepeatCount = std::max(static_cast<int>(text.size()), 1);
    // `substr` stops at the end of the text, so a larger number shows all of it; "abc" with 2
    // shows "ab".
    ComponentOf<Text>(tween).SetText(ToUtf8(text.substr(0, static_cast<size_t>(number))));
}

} // namespace Kelmo::UpdateFuncs
