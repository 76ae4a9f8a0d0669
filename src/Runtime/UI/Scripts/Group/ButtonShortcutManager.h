#pragma once

#include "Engine/Host/IInputSource.h"
#include "Engine/UI/Button.h"

namespace Kelmo {

struct ButtonShortcutInfo {
    Ref<Kelmo::Button> Button;
    Kelmo::KeyCode KeyCode = Kelmo::KeyCode::None;
    /// The key's release counts, and not its press.
    bool isKeyUp = true;
};

/// Clicks buttons from the keyboard, if a finger could: one that is covered or not interactable is left alone.
class ButtonShortcutManager : public Component {
public:
    /// Looks at this frame's keys. The component does so itself in every frame while it is enabled.
    void checkShortcut() const;

    std::vector<ButtonShortcutInfo> buttonShortcutInfo;

protected:
    void Update() override { checkShortcut(); }
};

} // namespace Kelmo
