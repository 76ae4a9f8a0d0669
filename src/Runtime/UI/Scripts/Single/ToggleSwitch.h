#pragma once

#include "Engine/UI/Button.h"

namespace Kelmo {

/// An on/off switch. It does not toggle by itself: the scene wires the button to `ToggleValue`, or a screen listens.
class ToggleSwitch : public Component {
public:
    bool Value() const { return value; }
    void SetValue(bool newValue);
    void SetValueWithoutNotify(bool newValue);
    void ToggleValue() { SetValue(!value); }

    // These listen to the button's click.
    void AddListener(Action<> action) { button->onClick.Add(std::move(action)); }
    void RemoveListener(const Action<>& action) { button->onClick.Remove(action); }
    void RemoveAllListeners() { button->onClick.Clear(); }

    Ref<Button> button;
    Ref<SceneObject> onHead;
    Ref<SceneObject> offHead;
    Color backgroundColorOn;
    Color backgroundColorOff;
    /// The scene's to author; scripts use `SetValue`.
    bool value = false;
    /// Also raised once when the switch wakes.
    Callbacks<bool> OnChagnedValue;

protected:
    void Awake() override { SetValue(value); }

private:
    void Show() const;
};

} // namespace Kelmo
