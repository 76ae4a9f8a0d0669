#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/SceneObject.h"

namespace Kelmo {

enum class InitialType { Position, LocalPosition, Size, Rotate, Scale, Enable, UIColor, UIAlpha, UIText };

/// One state that an object is put in before an authored group plays. `Initially` makes them.
struct InitialInformation {
    /// Throws when the target lacks the component that the type needs.
    void Apply() const;

    InitialType Type;
    Ref<SceneObject> TargetObject;
    Vec4 Value{};
    std::string StringValue;
};

struct InitialInformations {
    void Apply() const;

    int TargetTweenId;
    std::vector<InitialInformation> List;
};

namespace Initially {

InitialInformation Position(Ref<SceneObject> target, Vec2 position);
InitialInformation LocalPosition(Ref<SceneObject> target, Vec2 position);
InitialInformation Size(Ref<SceneObject> target, Vec2 size);
InitialInformation Rotate(Ref<SceneObject> target, float degrees);
InitialInformation Scale(Ref<SceneObject> target, Vec2 scale);
InitialInformation Enable(Ref<SceneObject> target, bool isShown);
InitialInformation UIColor(Ref<SceneObject> target, Color color);
InitialInformation UIAlpha(Ref<SceneObject> target, float alpha);
InitialInformation UIText(Ref<SceneObject> target, std::string text);

} // namespace Initially
} // namespace Kelmo
