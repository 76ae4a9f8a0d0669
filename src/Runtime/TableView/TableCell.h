#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Runtime/TableView/ITableViewDataSource.h"

#include <map>

namespace Kelmo {

/// The view of a record, on the same object as a `TableCell`.
class ITableCellWithBinder {
public:
    virtual ~ITableCellWithBinder() = default;

    /// When the cell gets its record, and again, with no `Unbind` between, whenever that record notifies a change.
    virtual void Bind(const RecordPtr& data, std::string_view msg) = 0;
    /// When the cell's row is hidden. The record is null if the cell showed nothing.
    virtual void Unbind(const RecordPtr& data, std::string_view msg) = 0;
};

/// What the buttons in a table's cells do, by button name.
using CellClickActions = std::map<std::string, Action<const RecordPtr&>, std::less<>>;

/// Shows one record in a table row. Unless the scene has wired `SetDataFunction`, it serves the
/// `ITableCellWithBinder` on its object as well as its two events.
class TableCell : public Component {
public:
    const RecordPtr& Model() const { return model; }
    /// Makes the record notify, so every other cell that shows it is set again too.
    void SetModel(RecordPtr record);
    /// Raises the remove event and lets go of the record.
    void OnRemove();
    /// Runs the table's action of that name, if it has one, with the cell's record.
    void OnClicked(std::string_view buttonName) const;

    virtual std::string reuseIdentifier() const;

    Callbacks<const RecordPtr&, std::string_view> SetDataFunction;
    Callbacks<const RecordPtr&, std::string_view> OnRemoveFunction;
    Ref<SceneObject> RectTransform;
    /// The data index of the cell in its list.
    int CellIndex = -1;
    std::shared_ptr<const CellClickActions> OnClickedActions;

protected:
    void Awake() override;
    void OnDestroy() override { Unbind(); }

private:
    ITableCellWithBinder* Binder() const;
    void OnRecordChanged(IRecordContainer& record, std::string_view message);
    void Unbind();

    RecordPtr model;
    /// Made once, so that recycling the cell allocates nothing.
    Action<IRecordContainer&, std::string_view> listener{this, &TableCell::OnRecordChanged};
};

} // namespace Kelmo
