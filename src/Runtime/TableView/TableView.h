#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"
#include "Runtime/TableView/EventControlledScrollRect.h"
#include "Runtime/TableView/RowPool.h"
#include "Runtime/TableView/RowRange.h"
#include "Runtime/TableView/RowSizes.h"
#include "Runtime/TableView/TableDataSourceAuto.h"
#include "Runtime/TableView/TableMagnet.h"
#include "Runtime/Tween/Curves/EaseFuncs.h"

namespace Kelmo {

/// A list of any length of which only the rows in view exist; two padding elements stand in for all the others.
///
/// Its object carries an `EventControlledScrollRect`. That one's content has a layout group, which decides the axis,
/// and is anchored and pivoted at the list's start: the top, or the left. Templates live outside the content.
/// A row's "height" is its size along the axis, and a "Y" a distance from the list's start, in either direction.
class TableView : public Component {
public:
    const std::shared_ptr<ITableViewDataSource>& DataSource() const { return m_dataSource; }
    /// Does not reload.
    void SetDataSource(std::shared_ptr<ITableViewDataSource> source);

    // These set a `TableDataSourceAuto` over the list.
    template <class List>
    void SetDBSource(std::shared_ptr<List> list, std::type_identity_t<RowHeightFunc<List>> getRowHeightFunc = {}) {
        SetDBSource(std::move(list), "", "", std::move(getRowHeightFunc));
    }
    template <class List>
    void SetDBSource(std::shared_ptr<List> list, std::string headRowName, std::string footRowName,
                     std::type_identity_t<RowHeightFunc<List>> getRowHeightFunc = {}) {
        SetDBSource(std::move(list), ArrangeBuilder{}, std::move(headRowName), std::move(footRowName),
                    std::move(getRowHeightFunc));
    }
    template <class List>
    void SetDBSource(std::shared_ptr<List> list, ArrangeBuilder collectionArrangeBuilder, std::string headRowName,
                     std::string footRowName, std::type_identity_t<RowHeightFunc<List>> getRowHeightFunc = {}) {
        auto source = std::make_shared<TableDataSourceAuto<List>>(*this, std::move(list), std::move(getRowHeightFunc));
        source->ArrangeInfoBuilder = std::move(collectionArrangeBuilder);
        source->SetHeadRow(std::move(headRowName));
        source->SetFootRow(std::move(footRowName));
        SetDataSource(std::move(source));
    }

    /// Hides every row and builds the list anew. One without rows keeps its size and tells no subscriber.
    void ReloadData();
    /// Brings the visible rows in step with the scroll distance now, which otherwise waits for a shown list's late
    /// update.
    void RefreshVisibleRows();
    /// Makes `size` the row's whole slot, spacing included. The list follows only when the row is visible.
    void ChangeRowSize(int rowIndex, float size);
    /// Asks the data source for the row's size again.
    void NotifyRowDimensionsChanged(int rowIndex);

    void SubscribeReloadData(Action<> action) { onReloadData.Add(std::move(action)); }
    void UnsubscribeReloadData(const Action<>& action) { onReloadData.Remove(action); }
    void SubscribeDestory(Action<> action) { onDestoryCallback.Add(std::move(action)); }
    void UnsubscribeDestory(const Action<>& action) { onDestoryCallback.Remove(action); }

    /// For data sources: a pooled row, else a copy of the template. The empty identifier means the default template.
    TableRow& CreateTableRow(std::string_view reuseIdentifier);
    TableRow* GetReusableRow(std::string_view reuseIdentifier) { return m_reusableRows.Take(reuseIdentifier); }
    /// Replaces an earlier action of that name, in the rows made so far too.
    void AddClickCellEvent(std::string buttonName, Action<const RecordPtr&> action);

    /// Null when the row is not visible.
    TableRow* GetRow(int rowIndex) const;
    /// The visible row 0, else a head row taken out of the pool, else its template, else null.
    TableRow* GetHeadRow();
    RowRange VisibleRowRange() const { return {firstVisibleRow, static_cast<int>(m_visibleRows.size())}; }
    std::string PrintVisibleRows() const;

    /// As of the last reload.
    int RowCount() const { return m_rowSizes.Count(); }
    bool isEmpty() const { return RowCount() == 0; }
    int GetTableSize() const { return Source().GetNumberOfCellsForTableView(); }
    float GetDefaultRowHeight() const { return m_defaultRowHeight; }
    float GetRowHeight() const { return m_defaultRowHeight; }
    /// The vertical extent of a template, whatever the axis.
    float GetRowHeight(std::string_view rowName) const { return RequireTemplate(rowName).Object().Size().y; }
    int CellCountInRowDefault() const { return tableRowDefault->cellCount; }

    Axis GetAxis() const { return m_LayoutGroup->GetAxis(); }
    float Spacing() const { return m_LayoutGroup->spacing; }
    SceneObject& Content() const { return *m_scrollRect->content; }

    float scrollableDistance() const;
    /// Outside 0 to `scrollableDistance` while the list is pulled past an end.
    float scrollDistance() const { return m_scrollDistance; }
    /// Kept between 0 and the start of the last row, unless the scroll view is unrestricted.
    void SetScrollDistance(float value);

    /// Where the row's slot begins (`above`) or ends.
    float GetScrollYForRow(int rowIndex, bool above) const;
    float GetScrollYForCell(int cellIndex, bool above) const;
    void ScrollToRow(int rowIndex, float scrollOffset = 0, bool above = true);
    void ScrollToRowCenter(int index);
    /// Scrolls to the row of the first record that passes the test, which is handed null for one that is no `U`.
    /// Gives the data source's answer, and stays put when that is negative.
    template <class U, std::predicate<U*> Test>
    int ScrollTo(Test find, float scrollOffset = 0) {
        const int row = Source().GetRowIndex([&](const RecordPtr& r) { return find(dynamic_cast<U*>(r.get())); });
        if (row >= 0) {
            ScrollToRow(row, scrollOffset);
        }
        return row;
    }

    void StopScrollMovement() { m_scrollRect->StopMovement(); }
    /// See `ScrollRect::LetGo`.
    void LetGoOfScroll() { m_scrollRect->LetGo(); }
    void EnableScroll(bool isEnable) { m_scrollRect->SetEnabled(isEnable); }
    void MagnetControl() { magnet.Pull(*this); }

    std::string defaultReusableRowId = TableRow::DEFAULT_IDENTIFIER;
    /// The templates. Either may be left out: the default is then the first, or the only one.
    Ref<TableRow> tableRowDefault;
    std::vector<Ref<TableRow>> tableRows;
    /// Asks for a reload in the next frame.
    bool m_requiresReload = false;
    /// Raised with a row's index and whether it is visible now.
    Callbacks<int, bool> onRowVisibilityChanged;

    bool centerPositionMagnet = false;
    /// In the content's units per second.
    float magnetSpeed = 1000;
    EaseType magnetEaseType = EaseType::OutBack;
    /// Called with the row that the magnet has settled on.
    Action<int> OnMargnetControl;

protected:
    void Awake() override { Init(); }
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { onDestoryCallback(); }

private:
    enum class Side { Front, Back };

    void Init();
    void InitRows();
    ITableViewDataSource& Source() const;
    TableRow* FindTemplate(std::string_view reuseIdentifier) const;
    TableRow& RequireTemplate(std::string_view reuseIdentifier) const;
    const std::shared_ptr<CellClickActions>& ClickActions();

    float ViewSize() const { return Along(Object().Size(), GetAxis()); }
    float SpacingBefore(int row) const { return row > 0 ? Spacing() : 0; }
    void OnScrolled(Vec2 normalizedPosition);

    RowRange CalculateCurrentVisibleRowRange() const;
    void AddRow(Side side);
    void HideRow(Side side);
    void ClearAllRows();
    void RecalculateContentSize();
    void UpdatePaddingElements();

    std::shared_ptr<ITableViewDataSource> m_dataSource;
    Ref<EventControlledScrollRect> m_scrollRect;
    Ref<LayoutGroup> m_LayoutGroup;
    Ref<LayoutElement> m_topPadding;
    Ref<LayoutElement> m_bottomPadding;
    float m_defaultRowHeight = 100;

    RowSizes m_rowSizes;
    RowPool m_reusableRows;
    TableMagnet magnet;
    /// Consecutive rows, from `firstVisibleRow` on.
    std::vector<Ref<TableRow>> m_visibleRows;
    int firstVisibleRow = 0;
    float m_scrollDistance = 0;
    bool m_requiresRefresh = false;

    std::shared_ptr<CellClickActions> onClickedCellActions;
    Callbacks<> onReloadData;
    Callbacks<> onDestoryCallback;
};

} // namespace Kelmo
