// The part of TableView that keeps the visible rows, the paddings and the content's size in step with the list.

#include "Engine/Core/Log.h"
#include "Runtime/TableView/TableView.h"

namespace Kelmo {
namespace {

void SizePadding(LayoutElement& padding, Axis axis, float size) {
    padding.SetPreferredSize(axis, size);
    padding.Object().SetActive(size > 0);
}

} // namespace

void TableView::ReloadData() {
    ITableViewDataSource& source = Source();
    source.ReloadData();
    m_rowSizes.Reset(std::max(source.GetRowCount(), 0));
    for (int row = 0; row < RowCount(); ++row) {
        m_rowSizes.SetSlot(row, source.GetHeightForRowInTableView(row) + SpacingBefore(row));
    }
    ClearAllRows();
    if (isEmpty()) {
        return;
    }
    RecalculateContentSize();
    RefreshVisibleRows();
    m_requiresReload = false;
    onReloadData();
}

void TableView::ChangeRowSize(int rowIndex, float size) {
    m_rowSizes.SetSlot(rowIndex, size);
    if (const TableRow* row = GetRow(rowIndex)) {
        row->LayoutElement->SetPreferredSize(GetAxis(), size);
        RecalculateContentSize();
        UpdatePaddingElements();
        m_requiresRefresh = true;
    }
}

void TableView::NotifyRowDimensionsChanged(int rowIndex) {
    const float size = Source().GetHeightForRowInTableView(rowIndex);
    m_rowSizes.SetSlot(rowIndex, size + SpacingBefore(rowIndex));
    if (const TableRow* row = GetRow(rowIndex)) {
        row->LayoutElement->SetPreferredSize(GetAxis(), size);
    }
    RecalculateContentSize();
    m_requiresRefresh = true;
}

RowRange TableView::CalculateCurrentVisibleRowRange() const {
    // A list that fits in its view does not move, whatever distance it has been given.
    const float shown = scrollableDistance() > 0 ? m_scrollDistance : 0;
    const Padding& padding = m_LayoutGroup->padding;
    const int first = m_rowSizes.FindIndexOfRowAtY(shown - padding.Start(GetAxis()));
    const int last = m_rowSizes.FindIndexOfRowAtY(shown + ViewSize() + padding.End(GetAxis()));
    return {first, last - first + 1};
}

void TableView::RefreshVisibleRows() {
    if (isEmpty()) {
        return;
    }
    const RowRange wanted = CalculateCurrentVisibleRowRange();
    if (!wanted.Overlaps(VisibleRowRange())) {
        ClearAllRows();
        firstVisibleRow = wanted.first;
    }
    while (!m_visibleRows.empty() && firstVisibleRow < wanted.first) {
        HideRow(Side::Front);
    }
    while (!m_visibleRows.empty() && VisibleRowRange().End() > wanted.End()) {
        HideRow(Side::Back);
    }
    while (firstVisibleRow > wanted.first) {
        AddRow(Side::Front);
    }
    while (VisibleRowRange().End() < wanted.End()) {
        AddRow(Side::Back);
    }
    UpdatePaddingElements();
}

void TableView::AddRow(Side side) {
    const bool isFront = side == Side::Front;
    const int index = isFront ? firstVisibleRow - 1 : VisibleRowRange().End();
    TableRow& row = Source().GetCellForRowInTableView(index);
    row.LayoutElement->SetPreferredSize(GetAxis(), m_rowSizes.Slot(index) - SpacingBefore(index));

    // In place and on record before it is filled: its cells are bound while shown, and one that throws loses no row.
    row.Object().SetParent(Content(), Keep::Local);
    row.Object().SetSiblingIndex(isFront ? m_topPadding->Object().SiblingIndex() + 1
                                         : m_bottomPadding->Object().SiblingIndex());
    m_visibleRows.emplace(isFront ? m_visibleRows.begin() : m_visibleRows.end(), row);
    firstVisibleRow = std::min(firstVisibleRow, index);

    row.SetData(Source().GetStartDataIndex(index), Source());
    onRowVisibilityChanged(index, true);
}

void TableView::HideRow(Side side) {
    const bool isFront = side == Side::Front;
    const int index = isFront ? firstVisibleRow++ : VisibleRowRange().Last();
    const auto place = isFront ? m_visibleRows.begin() : std::prev(m_visibleRows.end());
    Ref<TableRow> row = std::move(*place);
    m_visibleRows.erase(place);

    RunLogged([&] { row->OnRemove(); });
    m_reusableRows.Store(*row);
    onRowVisibilityChanged(index, false);
}

void TableView::ClearAllRows() {
    while (!m_visibleRows.empty()) {
        HideRow(Side::Front);
    }
    firstVisibleRow = 0;
}

void TableView::RecalculateContentSize() {
    Layout::SetSizeAlong(Content(), GetAxis(), m_rowSizes.Total() + m_LayoutGroup->padding.Total(GetAxis()));
}

void TableView::UpdatePaddingElements() {
    // The layout group puts its spacing after the top padding, where the first visible row's slot has it already,
    // and in front of the bottom padding, which leaves that much out.
    const Axis axis = GetAxis();
    const float inner = Along(Content().Size(), axis) - m_LayoutGroup->padding.Total(axis);
    SizePadding(*m_topPadding, axis, m_rowSizes.StartOf(firstVisibleRow));
    SizePadding(*m_bottomPadding, axis, inner - m_rowSizes.StartOf(VisibleRowRange().End()) - Spacing());
}

} // namespace Kelmo
