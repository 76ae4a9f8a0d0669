/*
 * Checks how a loader of several tables orders its loads and retries, in callback and awaitable
 * form. A fake storage records the name of each table read and fails table B a set number of
 * times, so one string such as "ABCBB" shows the whole course of a run.
 */
#include "Engine/Scene/Time.h"
#include "Runtime/DB/Core/TableLoader.h"
#include "Runtime/DB/Storage/LocalStorage.h"
#include "Runtime/DB/TableTest.h"

namespace Kelmo {
namespace {

/// Notes each load, and fails the first few of table B.
struct FlakyStorage : LocalStorage {
    std::string_view StorageType() const override { return "Flaky"; }
    void Save(ITableContainer&, ResultCallback, const std::any&) override {}
    Result Read(ITableContainer& table, const std::any&) override {
        loads += table.Name();
        // The name is tested first, so only reads of B use up a failure. Once the counter is down
        // to zero, B loads like the others.
        return table.Name() == "B" && failures-- > 0 ? Result{.Code = 2, .Message = "busy"} : Result{};
    }

    int failures = 0;
    std::string loads;
};

class TableLoaderTest : public TableTest {
protected:
    // The tables sit in a deque because adding to it leaves references to earlier tables valid,
    // which a vector wouldn't.
    TableLoader LoaderOfThree(int failures, TableLoadData::PassTest test = {}) {
        storage.failures = failures;
        storage.loads.clear();
        TableLoader loader;
        for (const char* name : {"A", "B", "C"}) {
            loader.AddTable(tables.emplace_back(name), storage, {}, test);
        }
        // An entry without a table must be skipped; the recorded loads show only A, B and C.
        loader.AddTable({});
        return loader;
    }

    FlakyStorage storage;
    std::deque<Items> tables;
};

TEST_F(TableLoaderTest, TheCallbackFormTriesAgainEachSecond) {
    const struct {
        int failures;
        const char* loads;
        double seconds;
        int code;
    } cases[] = {{0, "ABC", 0, 0}, {2, "ABCBB", 3, 0}, {3, "ABCBBB", 4, 0}, {4, "ABCBBB", 4, 999}};
    // Three retries are allowed, and only B is read again. Two retries end after 3 seconds and
    // three after 4. With four failures the last retry fails too, which gives 999. The loader is a
    // temporary that dies with the lambda, so a pending retry can't depend on it.
    for (const auto& expected : cases) {
        const double start = Time::Current().time;
        const Result result = ResultOf([&](auto done) { LoaderOfThree(expected.failures).Load(done, 3); });
        EXPECT_EQ(result.Code, expected.code);
        EXPECT_EQ(storage.loads, expected.loads);
        EXPECT_NEAR(Time::Current().time - start, expected.seconds, 0.1);
        EXPECT_EQ(result.Message.starts_with("B/ leftCount : 2/busy/2\n/filestring : /B/"), expected.code != 0);
    }
}

TEST_F(TableLoaderTest, TheAwaitableFormTriesAgainAtOnceAndLeavesTheRegistryAlone) {
    EXPECT_EQ(Await(LoaderOfThree(3).LoadAsync(3)).Code, 0);
    // The first pass runs from the last table added to the first, and then B alone is repeated
    // until its fourth read succeeds.
    EXPECT_EQ(storage.loads, "CBABBB");
    EXPECT_TRUE(HasLogged("Task failed load table B/ task.id 1/code Code:2, Message : busy"));
    EXPECT_EQ(Await(LoaderOfThree(1).LoadAsync(0)).Code, 1);
    EXPECT_EQ(TableService::GetTableInfo("A", false), nullptr);
}

// The test given here accepts only failures. The callback form therefore takes B's failure as done
// and repeats C and A, whose good results are refused again, so it ends with 999. The awaitable
// form accepts the good loads regardless, and B's failure passes the test.
TEST_F(TableLoaderTest, OnlyTheCallbackFormLetsATestRefuseAGoodLoad) {
    const auto onlyFailures = [](const Result& result) { return !result.IsSuccess(); };
    EXPECT_EQ(Await(LoaderOfThree(1, onlyFailures).LoadAsync(0)).Code, 0);
    EXPECT_EQ(ResultOf([&](auto done) { LoaderOfThree(1, onlyFailures).Load(done, 1); }).Code, 999);
    EXPECT_EQ(storage.loads, "ABCCA");
}

} // namespace
} // namespace Kelmo
