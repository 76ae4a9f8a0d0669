#pragma once

#include "Runtime/UI/Scripts/Single/CheckButton.h"

namespace Kelmo {

/// Keeps exactly one of its check buttons selected, whether a click, a member's `IsSelect` or the index asks.
class RadioButtonGroup : public Component {
public:
    /// Each carries an `ICheckButton`.
    std::vector<Ref<SceneObject>> checkButtons;
    IntVariable SelectedButtonIndex;

protected:
    void Awake() override;

private:
    void OnIndexChanged();
    void OnMemberChanged(IVariableReadOnly& isSelect);

    std::vector<Ref<ICheckButton>> buttons;
};

} // namespace Kelmo
