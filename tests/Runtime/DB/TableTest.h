#pragma once

#include "Runtime/DB/Container/TableContainer.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/DB/TestRecords.h"
#include "Support/AppTest.h"

namespace Kelmo {

using Items = TableContainer<Item>;

/// An application whose table service has loaded, so that tables can be made.
class TableTest : public AppTest {
protected:
    void SetUp() override { Await(TableService::LoadAsync()); }

    void Launch() {
        Relaunch();
        EXPECT_TRUE(Await(TableService::LoadAsync()).IsSuccess());
    }

    Path FileOf(const std::string& tableName) const { return info.dataFolder / ("zdb_" + tableName); }

    /// Runs an operation in callback form to its end.
    Result ResultOf(const std::function<void(ResultCallback)>& start) {
        const TaskSource<Result> source;
        start([source](const Result& result) { source.SetResult(result); });
        return Await(source.GetTask());
    }

    Result Save(TableBase& table) {
        return ResultOf([&](auto done) { table.Save(done); });
    }

    Result Load(TableBase& table, ITableStorage& storage, const std::any& parameter = {}) {
        table.SetStorage(storage);
        return ResultOf([&](auto done) { table.Load(done, parameter); });
    }
};

/// The rows in short: "1a 2b".
inline std::string RowsOf(const Items& table) {
    std::string text;
    for (const auto& row : table) {
        text += (text.empty() ? "" : " ") + row->No.AsString() + row->Name.AsString();
    }
    return text;
}

} // namespace Kelmo
