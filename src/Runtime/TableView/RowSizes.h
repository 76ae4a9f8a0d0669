#pragma once

#include <vector>

namespace Kelmo {

/// The slots of a list's rows, each a row with the spacing in front of it. Their running sums are worked out only as
/// far as they are asked for, and again only from a changed slot on. A bad index throws.
class RowSizes {
public:
    /// So many slots of size 0.
    void Reset(int count);
    int Count() const { return static_cast<int>(slots.size()); }

    float Slot(int row) const { return slots.at(static_cast<size_t>(row)); }
    void SetSlot(int row, float size);

    float StartOf(int row) const { return row == 0 ? 0 : EndOf(row - 1); }
    float EndOf(int row) const;
    float Total() const { return StartOf(Count()); }

    /// The first row that ends at or after a position; the last row for a position past the end.
    int FindIndexOfRowAtY(float y) const;

private:
    std::vector<float> slots;
    /// Those of the first `sums.size()` rows.
    mutable std::vector<float> sums;
};

} // namespace Kelmo
