/*
 * Sets a table up, runs its frame steps and supplies its rows. Setup finds the scroll view and
 * layout group, prepares the templates and connects scrolling and dragging to the table and its
 * magnet. Reloads and refreshes are only flagged when asked for, then carried out in Update and
 * LateUpdate. New rows come from the pool first and from a template copy otherwise.
 */
#include "Runtime/TableView/TableView.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

LayoutGroup& FindLayoutGroup(const SceneObject& content) {
    if (auto* vertical = content.GetComponentInChildren<VerticalLayoutGroup>()) {
        return *vertical;
    }
    if (auto* horizontal = content.GetComponentInChildren<HorizontalLayoutGroup>()) {
        return *horizontal;
    }
    throw std::logic_error("m_verticalLayoutGroup is null");
}

} // namespace

void TableView::Init() {
    // Reached from Awake or SetDataSource, whichever comes first; a layout group already found
    // means that setup has begun.
    if (m_LayoutGroup) {
        return;
    }
    m_scrollRect = Object().RequireComponent<EventControlledScrollRect>();
    // Has to precede InitRows, which measures the default template along this group's axis.
    m_LayoutGroup = FindLayoutGroup(Content());
    InitRows();
    m_topPadding = Content().CreateChild("TopPadding").AddComponent<LayoutElement>();
    m_bottomPadding = Content().CreateChild("Bottom").AddComponent<LayoutElement>();
    m_reusableRows.CreateUnder(Object());

    // For good, and not only while enabled: a list that is moved, or let go of, while hidden must know it.
    m_scrollRect->onValueChanged.Add({this, &TableView::OnScrolled});
    m_scrollRect->OnBeginDragActions.Add({&magnet, &TableMagnet::OnDragBegan});
    m_scrollRect->OnEndDragActions.Add({&magnet, &TableMagnet::OnDragEnded});
}

void TableView::InitRows() {
    if (tableRows.empty() && tableRowDefault) {
        tableRows.push_back(tableRowDefault);
    }
    if (tableRows.empty()) {
        return;
    }
    if (!tableRowDefault) {
        tableRowDefault = tableRows.front();
    }
    // Templates stay hidden, and get their cells here so that copies start out with them.
    for (const auto& row : tableRows) {
        row->Object().SetActive(false);
        row->InitializeCells();
    }
    m_defaultRowHeight = Along(tableRowDefault->Object().Size(), GetAxis());
}

void TableView::Update() {
    // Cleared first, because ReloadData returns early for a list without rows and leaves the flag
    // as it was, which would repeat the reload every frame.
    if (std::exchange(m_requiresReload, false)) {
        ReloadData();
    }
}

void TableView::LateUpdate() {
    // The refresh comes before the magnet, which picks from the visible rows.
    if (std::exchange(m_requiresRefresh, false)) {
        RefreshVisibleRows();
    }
    if (centerPositionMagnet) {
        magnet.checkEnableMagnet(*this);
    }
}

void TableView::SetDataSource(std::shared_ptr<ITableViewDataSource> source) {
    m_dataSource = std::move(source);
    Init();
}

ITableViewDataSource& TableView::Source() const {
    if (!m_dataSource) {
        throw MissingObject(typeid(ITableViewDataSource));
    }
    return *m_dataSource;
}

TableRow* TableView::FindTemplate(std::string_view reuseIdentifier) const {
    const auto found =
        std::ranges::find_if(tableRows, [&](const auto& row) { return row->ReuseIdentifier == reuseIdentifier; });
    return found == tableRows.end() ? nullptr : found->Get();
}

TableRow& TableView::RequireTemplate(std::string_view reuseIdentifier) const {
    TableRow* found = reuseIdentifier.empty() ? tableRowDefault.Get() : FindTemplate(reuseIdentifier);
    if (!found) {
        throw std::logic_error(fmt::format("[TableView] NotFound TableRow {}", reuseIdentifier));
    }
    return *found;
}

TableRow& TableView::CreateTableRow(std::string_view reuseIdentifier) {
    const TableRow& original = RequireTemplate(reuseIdentifier);
    // Looks in the pool under the template's own identifier, so an empty argument finds pooled
    // default rows too.
    if (TableRow* pooled = m_reusableRows.Take(original.ReuseIdentifier)) {
        return *pooled;
    }
    SceneObject& copy = original.Object().Copy(&Content());
    auto& row = copy.RequireComponent<TableRow>();
    // Only a new copy needs this: a row made here keeps the shared map while pooled, and actions
    // added later reach it through that map.
    row.BindOnClickedEvent(ClickActions());
    copy.name = "RowInstance";
    copy.SetActive(true);
    return row;
}

const std::shared_ptr<CellClickActions>& TableView::ClickActions() {
    // Made at need, so that the copies of a template table do not share one.
    if (!onClickedCellActions) {
        onClickedCellActions = std::make_shared<CellClickActions>();
    }
    return onClickedCellActions;
}

void TableView::AddClickCellEvent(std::string buttonName, Action<const RecordPtr&> action) {
    ClickActions()->insert_or_assign(std::move(buttonName), std::move(action));
}

TableRow* TableView::GetRow(int rowIndex) const {
    // With row 5 the first visible one, row 7 is element 2.
    return VisibleRowRange().Contains(rowIndex) ? m_visibleRows[static_cast<size_t>(rowIndex - firstVisibleRow)].Get()
                                                : nullptr;
}

TableRow* TableView::GetHeadRow() {
    if (TableRow* shown = GetRow(0)) {
        return shown;
    }
    const std::string name = Source().HeadRowName();
    TableRow* pooled = m_reusableRows.Take(name);
    // Uses FindTemplate and not RequireTemplate, so that a missing template gives null instead of
    // throwing.
    return pooled ? pooled : FindTemplate(name);
}

std::string TableView::PrintVisibleRows() const {
    // Rows 3 and 4 with two cells each give {3:2/4:2/}.
    std::string text = "{";
    for (const auto& row : m_visibleRows) {
        text += fmt::format("{}:{}/", row->RowIndex, row->Cells.size());
    }
    return text + "}";
}

} // namespace Kelmo
