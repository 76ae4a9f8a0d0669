#include "Runtime/TableView/TableCell.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"

namespace Kelmo {

void TableCell::SetModel(RecordPtr record) {
    Unbind();
    model = record;
    if (record) {
        record->OnChangedValueActions.Add(listener);
        record->NotifyChanged();
    }
}

void TableCell::OnRemove() {
    const RecordPtr shown = model;
    OnRemoveFunction(shown, {});
    if (auto* binder = Binder()) {
        binder->Unbind(shown, {});
    }
    Unbind();
}

void TableCell::OnClicked(std::string_view buttonName) const {
    if (!OnClickedActions) {
        return;
    }
    if (const auto found = OnClickedActions->find(buttonName); found != OnClickedActions->end()) {
        // A copy: the action may reload the table, which empties this cell.
        found->second(RecordPtr(model));
    }
}

std::string TableCell::reuseIdentifier() const {
    return TypeName(typeid(*this));
}

void TableCell::Awake() {
    if (!RectTransform) {
        Log::Error("[TableView] Set Recttrasform in TableCell");
    }
}

ITableCellWithBinder* TableCell::Binder() const {
    // Looked up at need and not on waking, because a hidden table can be reloaded too.
    return SetDataFunction.HasWired() ? nullptr : Object().GetComponent<ITableCellWithBinder>();
}

void TableCell::OnRecordChanged(IRecordContainer& record, std::string_view message) {
    // An earlier listener of the same notification may have had this cell recycled.
    if (model.get() != &record) {
        return;
    }
    const RecordPtr shown = model;
    if (auto* binder = Binder()) {
        binder->Bind(shown, message);
    }
    SetDataFunction(shown, message);
}

void TableCell::Unbind() {
    if (const RecordPtr record = std::exchange(model, nullptr)) {
        record->OnChangedValueActions.Remove(listener);
    }
}

} // namespace Kelmo
