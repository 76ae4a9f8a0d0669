#pragma once

#include "Runtime/UI/ButtonReaction.h"
#include "Runtime/UI/Scripts/Single/UIColorType.h"

namespace Kelmo::ZefUtil::UI {

/// A button that swells while it is pressed and ignores a second tap for a moment.
class Button : public Kelmo::Button, public ButtonReaction {
public:
    /// The image takes the `Point` colour, unless the button has one of its own.
    virtual void SetUIColor(UIColorType type, Color color);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    bool UseCustomColor = false;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Kelmo::ZefUtil::UI
