/*
 * Answers where a row ends and which row lies at a position, from running sums that `EndOf`
 * extends on demand.
 */
#include "Runtime/TableView/RowSizes.h"

#include <algorithm>
#include <ranges>

namespace Kelmo {

void RowSizes::Reset(int count) {
    slots.assign(static_cast<size_t>(count), 0);
    sums.clear();
    sums.reserve(slots.size());
}

void RowSizes::SetSlot(int row, float size) {
    const auto index = static_cast<size_t>(row);
    slots.at(index) = size;
    // The sum at `index` includes the changed slot, so it goes too: setting row 2 keeps the sums
    // of rows 0 and 1.
    sums.resize(std::min(sums.size(), index));
}

float RowSizes::EndOf(int row) const {
    const auto index = static_cast<size_t>(row);
    while (sums.size() <= index) {
        sums.push_back((sums.empty() ? 0 : sums.back()) + slots.at(sums.size()));
    }
    return sums[index];
}

int RowSizes::FindIndexOfRowAtY(float y) const {
    // Leaving out the last row makes it the answer past the end. Slots of 10, 20 and 30 end at 10,
    // 30 and 60: position 30 gives row 1, and 99 gives row 2. An empty list gives 0.
    const auto allButLast = std::views::iota(0, std::max(Count() - 1, 0));
    const auto found = std::ranges::partition_point(allButLast, [&](int row) { return EndOf(row) < y; });
    return static_cast<int>(found - allButLast.begin());
}

} // namespace Kelmo
