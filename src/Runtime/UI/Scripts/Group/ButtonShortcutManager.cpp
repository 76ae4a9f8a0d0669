/*
 * Turns this frame's key strokes into button clicks, testing for each entry the key first and then
 * whether the button can be hit.
 */
#include "Runtime/UI/Scripts/Group/ButtonShortcutManager.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Input.h"
#include "Engine/UI/Pointer/PointerRouter.h"

namespace Kelmo {
namespace {

bool IsUncovered(const SceneObject& button) {
    const SceneObject* top = PointerRouter::ObjectAt(Camera::WorldToScreen(button.WorldPosition()));
    // A hit on a direct child, such as a label, still counts as the button; one on a deeper
    // descendant does not.
    return top && (top == &button || top->Parent() == &button);
}

} // namespace

void ButtonShortcutManager::checkShortcut() const {
    const Input& input = Input::Current();
    for (const auto& [button, key, isKeyUp] : buttonShortcutInfo) {
        const bool isStruck = isKeyUp ? input.WasKeyReleased(key) : input.WasKeyPressed(key);
        if (isStruck && button->IsInteractable() && IsUncovered(button->Object())) {
            button->onClick();
        }
    }
}

} // namespace Kelmo
