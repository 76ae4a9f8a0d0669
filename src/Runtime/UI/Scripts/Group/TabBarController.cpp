/*
 * Selects a tab's button and shows its view; OpenTab also reports the change, the first display
 * does not.
 */
#include "Runtime/UI/Scripts/Group/TabBarController.h"

#include "Runtime/UI/Scripts/Group/ActiveSelect.h"

namespace Kelmo {

void TabBarController::OpenTab(int index) {
    Show(index);
    OnChangedTab(index);
}

void TabBarController::Show(int index) const {
    buttons.at(static_cast<size_t>(index))->Select();
    ShowOnly(viewers, index);
}

} // namespace Kelmo
