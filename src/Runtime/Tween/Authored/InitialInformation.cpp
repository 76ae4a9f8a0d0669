/*
 * Stores one state of an object as a type, a target and a four-part value, and later writes it to
 * the object. The functions in Initially pack the value, and the switch in Apply unpacks it. The
 * two must agree on which part holds what, so a change to one needs the same change in the other.
 */
#include "Runtime/Tween/Authored/InitialInformation.h"

#include "Engine/UI/Text.h"

namespace Kelmo {

// The target is dereferenced without a check, so it has to exist when the state is applied, not
// just when it is made.
void InitialInformation::Apply() const {
    SceneObject& target = *TargetObject;
    switch (Type) {
    case InitialType::Position: return target.SetWorldPosition(Vec2(Value));
    case InitialType::LocalPosition: return target.SetLocalPosition(Vec2(Value));
    case InitialType::Size: return target.SetSizeDelta(Vec2(Value));
    case InitialType::Rotate: return target.SetWorldRotation(Value.z);
    case InitialType::Scale: return target.SetLocalScale(Vec2(Value));
    // Enable stores the flag as 1 or 0 in x, so true gives 1 > 0 and shows the object.
    case InitialType::Enable: return target.SetActive(Value.x > 0);
    case InitialType::UIColor: target.RequireComponent<Graphic>().color = {Value.x, Value.y, Value.z, Value.w}; return;
    case InitialType::UIAlpha: target.RequireComponent<Graphic>().SetAlpha(Value.x); return;
    case InitialType::UIText: return target.RequireComponent<Text>().SetText(StringValue);
    }
}

// The states are applied in list order, so of two entries for the same property of one target the
// later one stays.
void InitialInformations::Apply() const {
    std::ranges::for_each(List, &InitialInformation::Apply);
}

namespace Initially {

InitialInformation Position(Ref<SceneObject> target, Vec2 position) {
    return {InitialType::Position, std::move(target), {position, 0, 0}};
}

InitialInformation LocalPosition(Ref<SceneObject> target, Vec2 position) {
    return {InitialType::LocalPosition, std::move(target), {position, 0, 0}};
}

InitialInformation Size(Ref<SceneObject> target, Vec2 size) {
    return {InitialType::Size, std::move(target), {size, 0, 0}};
}

InitialInformation Rotate(Ref<SceneObject> target, float degrees) {
    // The angle goes into z, the part that Apply reads for a rotation.
    return {InitialType::Rotate, std::move(target), {0, 0, degrees, 0}};
}

InitialInformation Scale(Ref<SceneObject> target, Vec2 scale) {
    return {InitialType::Scale, std::move(target), {scale, 0, 0}};
}

InitialInformation Enable(Ref<SceneObject> target, bool isShown) {
    return {InitialType::Enable, std::move(target), {isShown, 0, 0, 0}};
}

InitialInformation UIColor(Ref<SceneObject> target, Color color) {
    return {InitialType::UIColor, std::move(target), {color.r, color.g, color.b, color.a}};
}

InitialInformation UIAlpha(Ref<SceneObject> target, float alpha) {
    return {InitialType::UIAlpha, std::move(target), {alpha, 0, 0, 0}};
}

InitialInformation UIText(Ref<SceneObject> target, std::string text) {
    return {InitialType::UIText, std::move(target), {}, std::move(text)};
}

} // namespace Initially
} // namespace Kelmo
