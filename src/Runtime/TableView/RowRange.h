#pragma once

#include <stdexcept>

namespace Kelmo {

/// A run of consecutive rows.
struct RowRange {
    int first = 0;
    int count = 0;

    int Last() const {
        if (count == 0) {
            throw std::logic_error("Empty range has no to()");
        }
        return End() - 1;
    }
    /// One past the last row.
    int End() const { return first + count; }
    bool Contains(int row) const { return first <= row && row < End(); }
    bool Overlaps(const RowRange& other) const { return first < other.End() && other.first < End(); }

    bool operator==(const RowRange&) const = default;
};

} // namespace Kelmo
