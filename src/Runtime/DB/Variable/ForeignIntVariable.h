#pragma once

#include "Runtime/DB/Container/TableContainer.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// An integer that names a row of another table: the first whose field of that name holds it, among those that pass
/// the condition. `T` may be incomplete where the variable is declared.
template <class T>
class ForeignIntVariable final : public IntVariable {
public:
    using Condition = std::function<bool(const T&)>;

    ForeignIntVariable(TableContainer<T>& table, std::string_view fieldName, Condition condition = {})
        : targetTable(table), targetFieldName(fieldName), condition(std::move(condition)) {}

    /// Null when no row matches. A row once found is kept for as long as its field equals the key.
    std::shared_ptr<T> Record() const {
        std::shared_ptr<T> row = record.lock();
        if (!row || !IsNamed(*row)) {
            row = targetTable->Find([this](const T& each) { return (!condition || condition(each)) && IsNamed(each); });
            record = row;
        }
        return row;
    }

private:
    bool IsNamed(const RecordContainer& row) const { return row[targetFieldName].AsVariable()->AsInt() == AsInt(); }

    Ref<TableContainer<T>> targetTable;
    std::string targetFieldName;
    Condition condition;
    /// Weak, because rows of two tables may name each other.
    mutable std::weak_ptr<T> record;
};

} // namespace Kelmo
