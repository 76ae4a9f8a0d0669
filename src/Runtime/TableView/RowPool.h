#pragma once

#include "Runtime/TableView/TableRow.h"

namespace Kelmo {

/// Where rows wait, hidden, to be shown again. Of those with one identifier, the oldest comes back first.
class RowPool {
public:
    void CreateUnder(SceneObject& parent);

    /// A row without a reuse identifier is destroyed instead.
    void Store(TableRow& row);
    /// Null when none waits. The row stays hidden until it is given another parent.
    TableRow* Take(std::string_view reuseIdentifier);

private:
    Ref<SceneObject> m_reusableRowContainer;
    /// Oldest first. There are never many more than fit in the view.
    std::vector<Ref<TableRow>> rows;
};

} // namespace Kelmo
