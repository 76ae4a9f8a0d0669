/*
 * Turns an index into the visibility of a list's objects, and follows later changes through a
 * subscription.
 */
#include "Runtime/UI/Scripts/Group/ActiveSelect.h"

namespace Kelmo {

void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
    for (int position = 0; const auto& object : objects) {
        object->SetActive(position++ == index);
    }
}

void ActiveSelect::IncreaseIndex() {
    const int index = SelectedIndex.AsInt();
    // With three objects, 1 gives 2 and 2 gives 0; -1 or 7 also lead to 0.
    SelectedIndex.SetAsInt(index >= 0 && index < std::ssize(enableObjects) - 1 ? index + 1 : 0);
}

void ActiveSelect::Awake() {
    SelectedIndex.Subscribe({this, [this] { ShowOnly(enableObjects, SelectedIndex.AsInt()); }}, true);
}

} // namespace Kelmo
