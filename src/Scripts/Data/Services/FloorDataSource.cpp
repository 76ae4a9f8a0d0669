/*
 * Presents the museum's floors as rows of a table view, shifted by one because row 0 is the head.
 * `GetFloor` turns a row into a floor for the height, template, cell count and cell data, so these
 * agree on which rows are the ends. The `GetIndex` pair goes the other way, from a floor to its
 * row.
 */
#include "Scripts/Data/Services/FloorDataSource.h"

#include "Engine/Scene/AppInfo.h"
#include "Runtime/TableView/TableView.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {
namespace {

/// What a floor needs above and below its artworks.
constexpr float FLOOR_MARGIN = 280;
constexpr float SINGLE_PICTURE_MARGIN = 50;

} // namespace

FloorDataSource::FloorDataSource(TableView& tableView, std::vector<std::shared_ptr<FloorValue>> floors)
    : tableView(tableView), floors(std::move(floors)) {}

std::shared_ptr<FloorValue> FloorDataSource::GetFloor(int row) const {
    // With three floors there are five rows: rows 1 to 3 give floors 0 to 2, while 0, 4 and
    // anything outside give null.
    return row > 0 && row < GetRowCount() - 1 ? floors[static_cast<size_t>(row - 1)] : nullptr;
}

int FloorDataSource::GetIndex(const std::shared_ptr<FloorValue>& floor) const {
    // Floors are compared by number, so another object for the same floor still matches; a null
    // floor matches none and gives -1.
    return GetIndex([&](const FloorValue& each) { return floor && each.No.AsInt() == floor->No.AsInt(); });
}

int FloorDataSource::GetIndex(const std::function<bool(const FloorValue&)>& condition) const {
    const auto found = std::ranges::find_if(floors, [&](const auto& floor) { return condition(*floor); });
    return found == floors.end() ? -1 : static_cast<int>(found - floors.begin()) + 1;
}

int FloorDataSource::GetNumberOfCellsForTableView() const {
    return GameService::Instance().MapTable.Count();
}

float FloorDataSource::GetHeightForRowInTableView(int row) const {
    const auto floor = GetFloor(row);
    // The head and the bottom row are each as tall as the screen.
    if (!floor) {
        return static_cast<float>(AppInfo::Current().screenSize.y);
    }
    // A floor with a single picture gets 50 more: at height 2 it comes to twice `ART_UNIT_SIZE`
    // plus 330.
    const float extra = floor->Maps.Count() == 1 ? SINGLE_PICTURE_MARGIN : 0;
    return ART_UNIT_SIZE * floor->Height.AsFloat() + FLOOR_MARGIN + extra;
}

TableRow& FloorDataSource::GetCellForRowInTableView(int row) {
    const char* endRow = row == 0 ? HEAD_ROW : BOTTOM_ROW;
    TableRow& made = tableView->CreateTableRow(GetFloor(row) ? FLOOR_ROW : endRow);
    made.RowIndex = row;
    return made;
}

int FloorDataSource::GetStartDataIndex(int row) const {
    // The count is 0 both for an end row and for an empty floor, so this one test guards the null
    // floor and the missing first picture.
    return GetCellCountInRow(row) > 0 ? GetFloor(row)->Maps[0]->AsInt() : -1;
}

int FloorDataSource::GetCellCountInRow(int row) const {
    const auto floor = GetFloor(row);
    return floor ? floor->Maps.Count() : 0;
}

RecordPtr FloorDataSource::GetCellData(int /*index*/, int row, int cellOrder) const {
    const auto floor = GetFloor(row);
    return floor ? floor->GetCachedMapValue(cellOrder) : nullptr;
}

} // namespace Kelmo
