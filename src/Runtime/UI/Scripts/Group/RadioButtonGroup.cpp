/*
 * Ties an index to the select flags of its check buttons in both directions. A new index selects
 * its member, and a member that turns on writes its own index and turns the others off.
 */
#include "Runtime/UI/Scripts/Group/RadioButtonGroup.h"

namespace Kelmo {

void RadioButtonGroup::Awake() {
    buttons.clear();
    for (const auto& object : checkButtons) {
        auto& member = object->RequireComponent<ICheckButton>();
        member.IsSelect.SetAsBool(false);
        member.IgnoreUnselectTouch = true;
        member.IsSelect.Subscribe({this, &RadioButtonGroup::OnMemberChanged});
        buttons.emplace_back(member);
    }
    // Comes after the loop, because the handler looks the member up in the finished list.
    SelectedButtonIndex.Subscribe({this, &RadioButtonGroup::OnIndexChanged}, true);
}

void RadioButtonGroup::OnIndexChanged() {
    BoolVariable& isSelect = buttons.at(static_cast<size_t>(SelectedButtonIndex.AsInt()))->IsSelect;
    // Ends the circle when the member itself caused the change of index.
    if (!isSelect.AsBool()) {
        isSelect.SetAsBool(true);
    }
}

void RadioButtonGroup::OnMemberChanged(IVariableReadOnly& isSelect) {
    // Members switched off by the loop below also arrive here.
    if (!isSelect.AsBool()) {
        return;
    }
    for (int index = 0; const auto& member : buttons) {
        if (&member->IsSelect == &isSelect) {
            SelectedButtonIndex.SetAsInt(index);
        } else {
            member->IsSelect.SetAsBool(false);
        }
        ++index;
    }
}

} // namespace Kelmo
