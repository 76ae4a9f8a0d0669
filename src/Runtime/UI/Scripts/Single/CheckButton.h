#pragma once

#include "Engine/UI/Button.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// A button that is on or off. A click inverts `IsSelect`, and the display follows every change of it.
class ICheckButton : public Component {
public:
    Ref<Button> targetButton;
    BoolVariable IsSelect;
    /// A click cannot switch it off.
    bool IgnoreUnselectTouch = false;

protected:
    virtual void Show(bool isSelected) = 0;

    void Awake() override;

private:
    void OnClicked();
};

class CheckButtonWithChangeActive : public ICheckButton {
public:
    std::vector<Ref<SceneObject>> enableAtOnObjects;
    std::vector<Ref<SceneObject>> disableAtOnObjects;

protected:
    void Show(bool isSelected) override;
};

class CheckButtonWithChangeSprite : public ICheckButton {
public:
    Ref<Image> targetImage;
    SpritePtr onSprite;
    SpritePtr offSprite;

protected:
    void Show(bool isSelected) override { targetImage->sprite = isSelected ? onSprite : offSprite; }
};

} // namespace Kelmo
