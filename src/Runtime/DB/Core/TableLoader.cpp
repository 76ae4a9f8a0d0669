#include "Runtime/DB/Core/TableLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scheduler.h"
#include "Runtime/DB/Storage/FileStorage.h"
#include "Runtime/DB/Storage/FileStorageUtil.h"

namespace Kelmo {
namespace {

constexpr int MAX_RETRIES = 3;
constexpr double RETRY_SECONDS = 1;

std::string DescribeFile(const std::string& tableName) {
    try {
        const std::string key = FileStorage::GetInstance().GetEncryptKey(tableName);
        const Path file = FileStorageUtil::GetTablePath(tableName);
        return fmt::format("/filestring : {}/", FileStorageUtil::ReadAndDecrypt(file, key));
    } catch (const FileError& error) {
        return fmt::format("/error readbypath {}/", error.what());
    }
}

/// The tables of a load in callback form. A storage may answer after the load has been given up.
class Attempts : public Referable {
public:
    explicit Attempts(std::vector<TableLoadData> entries) : waiting(std::move(entries)) {}

    bool AreAllAccepted() const { return leftCount == 0 && waiting.empty(); }
    bool MayTryAgain() const { return leftCount == 0 && tryTime <= MAX_RETRIES; }
    const std::string& Report() const { return report; }

    void LoadTables() {
        ++tryTime;
        leftCount = waiting.size();
        for (const TableLoadData& entry : std::exchange(waiting, {})) {
            entry.Table->Load({this, [this, entry](const Result& result) { Judge(entry, result); }}, entry.Parameter);
        }
    }

private:
    void Judge(const TableLoadData& entry, const Result& result) {
        if (!(entry.PassCallback ? entry.PassCallback(result) : result.IsSuccess())) {
            waiting.insert(waiting.begin(), entry);
            const std::string& name = entry.Table->Name();
            report += fmt::format("{}/ leftCount : {}/{}/{}\n", name, leftCount, result.Message, result.Code);
            report += DescribeFile(name);
        }
        --leftCount;
    }

    std::vector<TableLoadData> waiting;
    int tryTime = 0;
    /// Loads of this attempt that have not answered yet.
    size_t leftCount = 0;
    std::string report;
};

Task<> RetryOnTimer(std::unique_ptr<Attempts> attempts, ResultCallback callback, int waitTime) {
    for (int period = 0; !attempts->AreAllAccepted() && period <= waitTime; ++period) {
        if (period > 0 && attempts->MayTryAgain()) {
            attempts->LoadTables();
        }
        co_await After(Wait::Seconds(RETRY_SECONDS));
    }
    callback(attempts->AreAllAccepted() ? Result{}
                                        : Result{.Code = ResultCode::TablesNotLoaded, .Message = attempts->Report()});
}

/// Gives the entries that were refused. The table added last starts first.
Task<std::vector<TableLoadData>> LoadTogether(std::vector<TableLoadData> entries) {
    std::vector<Task<Result>> loads;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        loads.push_back(entry->Table->LoadAsync(entry->Parameter));
    }
    co_await WhenAll(loads);

    std::vector<TableLoadData> refused;
    size_t taskId = loads.size();
    for (const TableLoadData& entry : entries) {
        const Result result = loads[--taskId].GetResult();
        const bool isPassed = entry.PassCallback && entry.PassCallback(result);
        if (!isPassed && !result.IsSuccess()) {
            Log::Info("Task failed load table {}/ task.id {}/code {}", entry.Table->Name(), taskId, result.ToString());
            refused.push_back(entry);
        }
    }
    co_return refused;
}

Task<Result> LoadInPasses(std::vector<TableLoadData> entries, int retryCount) {
    int passes = 0;
    do {
        entries = co_await LoadTogether(entries);
    } while (!entries.empty() && ++passes <= retryCount);
    co_return Result{entries.empty() ? ResultCode::Success : ResultCode::FailedConvertJson};
}

} // namespace

void TableLoader::AddTable(TableBase& table, ITableStorage& storage, std::any parameter,
                           TableLoadData::PassTest passCallback) {
    table.SetStorage(storage);
    AddTable({table, std::move(parameter), std::move(passCallback)});
}

void TableLoader::AddTable(TableLoadData data) {
    if (data.Table) {
        tableList.push_back(std::move(data));
    }
}

void TableLoader::Load(ResultCallback callback, int waitTime) {
    auto attempts = std::make_unique<Attempts>(std::exchange(tableList, {}));
    attempts->LoadTables();
    RetryOnTimer(std::move(attempts), std::move(callback), waitTime);
}

Task<Result> TableLoader::LoadAsync(int retryCount) {
    return LoadInPasses(std::exchange(tableList, {}), retryCount);
}

} // namespace Kelmo
