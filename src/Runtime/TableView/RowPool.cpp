/*
 * Parks rows under an inactive container, which hides them without touching their own active
 * state, and hands them out again by reuse identifier.
 */
#include "Runtime/TableView/RowPool.h"

namespace Kelmo {

void RowPool::CreateUnder(SceneObject& parent) {
    m_reusableRowContainer = parent.CreateChild("ReusableRows");
    m_reusableRowContainer->SetActive(false);
}

void RowPool::Store(TableRow& row) {
    row.Object().SetParent(*m_reusableRowContainer, Keep::Local);
    if (row.ReuseIdentifier.empty()) {
        row.Object().Destroy();
    } else {
        rows.emplace_back(row);
    }
}

TableRow* RowPool::Take(std::string_view reuseIdentifier) {
    // Rows that were destroyed while they waited leave empty references, which the test skips.
    const auto found = std::ranges::find_if(
        rows, [&](const Ref<TableRow>& row) { return row && row->ReuseIdentifier == reuseIdentifier; });
    if (found == rows.end()) {
        return nullptr;
    }
    TableRow* row = found->Get();
    rows.erase(found);
    return row;
}

} // namespace Kelmo
