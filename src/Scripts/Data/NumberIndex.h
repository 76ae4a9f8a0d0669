#pragma once

#include "Runtime/DB/Container/TableContainer.h"

#include <unordered_map>

namespace Kelmo {

/// Finds the first row of a table with a given number in its field `Key`, without searching. It follows the rows that
/// come and go; a row must have its number before it is added, and keep it.
template <class Row, auto Key>
class NumberIndex : public Referable {
public:
    explicit NumberIndex(TableContainer<Row>& table) : table(table) {
        table.OnChangeCountActions.Add({this, [this] { rows.clear(); }});
    }

    /// Null when there is none.
    std::shared_ptr<Row> Find(int number) const {
        if (rows.empty()) {
            for (const std::shared_ptr<Row>& row : table) {
                rows.try_emplace(((*row).*Key).AsInt(), row);
            }
        }
        const auto found = rows.find(number);
        return found == rows.end() ? nullptr : found->second;
    }

private:
    const TableContainer<Row>& table;
    mutable std::unordered_map<int, std::shared_ptr<Row>> rows;
};

} // namespace Kelmo
