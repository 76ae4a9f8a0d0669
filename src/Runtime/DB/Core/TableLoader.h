#pragma once

#include "Runtime/DB/Container/TableBase.h"

namespace Kelmo {

struct TableLoadData {
    using PassTest = std::function<bool(const Result&)>;

    Ref<TableBase> Table;
    std::any Parameter;
    /// Hears the result of each try, and answers whether it is good enough.
    PassTest PassCallback;
};

/// Loads a set of tables and tries the refused ones again. It is used once, and need not outlive the call that starts
/// the load. Pass tests run in the order in which the tables were added.
class TableLoader {
public:
    /// Also gives the table its storage.
    void AddTable(TableBase& table, ITableStorage& storage, std::any parameter = {},
                  TableLoadData::PassTest passCallback = {});
    /// An entry without a table is ignored.
    void AddTable(TableLoadData data);

    /// One table after another, recorded in the registry; where there is a pass test, it alone decides. Tries again
    /// each second, three times at most, and gives up with code 999 and a report after `waitTime` + 1 seconds.
    void Load(ResultCallback callback, int waitTime);

    /// All tables at once; a pass test can only accept a load that failed. Tries again at once, and gives up with
    /// code 1.
    Task<Result> LoadAsync(int retryCount);

private:
    std::vector<TableLoadData> tableList;
};

} // namespace Kelmo
