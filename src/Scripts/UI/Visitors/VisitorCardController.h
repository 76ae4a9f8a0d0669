#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/DB/ModelBinder.h"
#include "Runtime/Tween/TweenTracker.h"
#include "Scripts/Data/Design/VisitorValue.h"

namespace Kelmo {

class IVisitorCardController : public Component {
public:
    virtual VisitorGrade Grade() const = 0;
    virtual void Bind(const VisitorValue& visitor) = 0;
    /// Stops its animations; call it before destroying the card.
    virtual void Unbind() = 0;
};

/// A visitor walking on the spot, with how often it has been collected; grey until it has been.
class VisitorCardController : public IVisitorCardController {
public:
    VisitorGrade Grade() const override { return VisitorGrade::Normal; }
    void Bind(const VisitorValue& visitor) override;
    void Unbind() override;

    Ref<Text> countText;
    Ref<Image> visitorBackground;
    Ref<Image> visitorImage;
    Material garyScaleMaterial = Material::Grey;
    /// Marks a collected visitor.
    Ref<SceneObject> badge;

private:
    void ShowCount(IVariableReadOnly& count);

    TweenTracker walkTracker;
    ModelBinder binder;
};

/// Adds a sparkling dia, a turning light and a glow that runs through the hues.
class VipCardController : public VisitorCardController {
public:
    VisitorGrade Grade() const override { return VisitorGrade::VIP; }
    void Bind(const VisitorValue& visitor) override;
    void Unbind() override;

    Ref<Image> diaImage;
    Ref<SceneObject> vipLight;
    Ref<Image> backLight;

private:
    TweenTracker diaTracker;
    TweenTracker lightTracker;
};

/// A dia that sparkles before a faint, breathing light for as long as it is shown.
class VipDiaController : public Component {
public:
    Ref<Image> diaImage;
    Ref<Image> diaLight;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TweenTracker diaTracker;
    TweenTracker lightTracker;
};

} // namespace Kelmo
