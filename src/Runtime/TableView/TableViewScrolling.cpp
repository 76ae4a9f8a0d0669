// The part of TableView that turns rows into scroll distances, and those into positions of the scroll view.

#include "Runtime/TableView/TableView.h"

namespace Kelmo {
namespace {

/// Between a normalized position and the share of the list that has gone by, either way: a vertical list starts at 1.
float FromListStart(Axis axis, float fraction) {
    return axis == Axis::Vertical ? 1 - fraction : fraction;
}

} // namespace

float TableView::scrollableDistance() const {
    return std::max(Along(Content().Size(), GetAxis()) - ViewSize(), 0.0f);
}

void TableView::SetScrollDistance(float value) {
    if (isEmpty()) {
        return;
    }
    if (m_scrollRect->movementType != MovementType::Unrestricted) {
        value = std::max(std::min(value, m_rowSizes.StartOf(RowCount() - 1)), 0.0f);
    }
    if (value == m_scrollDistance) {
        return;
    }
    if (const float scrollable = scrollableDistance(); scrollable > 0) {
        m_scrollRect->SetNormalizedPosition(GetAxis(), FromListStart(GetAxis(), value / scrollable));
    }
    // Last, so that it reads back exactly as it was given.
    m_scrollDistance = value;
    m_requiresRefresh = true;
}

void TableView::OnScrolled(Vec2 normalizedPosition) {
    m_scrollDistance = FromListStart(GetAxis(), Along(normalizedPosition, GetAxis())) * scrollableDistance();
    m_requiresRefresh = true;
}

float TableView::GetScrollYForRow(int rowIndex, bool above) const {
    return above ? m_rowSizes.StartOf(rowIndex) : m_rowSizes.EndOf(rowIndex);
}

float TableView::GetScrollYForCell(int cellIndex, bool above) const {
    int row = 0;
    for (int cells = Source().GetCellCountInRow(0); cells < cellIndex && row + 1 < Source().GetRowCount();) {
        cells += Source().GetCellCountInRow(++row);
    }
    return GetScrollYForRow(row, above);
}

void TableView::ScrollToRow(int rowIndex, float scrollOffset, bool above) {
    SetScrollDistance(std::max(GetScrollYForRow(rowIndex, above) - scrollOffset, 0.0f));
}

void TableView::ScrollToRowCenter(int index) {
    SetScrollDistance(GetScrollYForRow(index, true) - (ViewSize() - Source().GetHeightForRowInTableView(index)) / 2);
}

} // namespace Kelmo
