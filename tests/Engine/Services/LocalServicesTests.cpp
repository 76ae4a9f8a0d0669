/*
 * Checks the report files that the local services write, one JSON record to a line. The tests send
 * events or cause a logged failure, then read the records back from the data folder.
 */
#include "Engine/Services/Local/Journal.h"
#include "Engine/Services/Services.h"
#include "Support/AppTest.h"

#include <nlohmann/json.hpp>

namespace Kelmo {
namespace {

using Json = nlohmann::json;

class LocalServicesTest : public AppTest {
protected:
    std::vector<Json> Records(const std::string& journal) const {
        std::vector<Json> records;
        std::istringstream lines(files->Read(dataFolder.Get() / "reports" / (journal + ".jsonl")));
        for (std::string line; std::getline(lines, line);) {
            // A line that is not complete JSON throws here and fails the test.
            records.push_back(Json::parse(line));
        }
        return records;
    }
};

TEST_F(LocalServicesTest, AJournalKeepsItsLatestRecordsWithinItsSize) {
    int number = 0;
    for (const int count : {2000, 10}) {
        for (int i = 0; i < count; ++i) {
            // The text holds a line break, which would split the record if left unescaped, and a
            // byte that is not valid UTF-8.
            Services::Current().cloud->CustomEvent("Step", {{"number", ++number}, {"text", "a\n\xff"}});
        }
        Relaunch();
    }
    EXPECT_LE(file_size(dataFolder.Get() / "reports/events.jsonl"), Journal::MAX_BYTES);
    const auto records = Records("events");
    EXPECT_GT(records.size(), 100);
    EXPECT_EQ(records.back()["data"]["number"], number);
    // The oldest records go first and no gap may appear: with 500 left, for example, the first
    // would be 2010 + 1 - 500 = 1511.
    EXPECT_EQ(records.front()["data"]["number"], number + 1 - records.size());
}

TEST_F(LocalServicesTest, ACrashReportIsWrittenSoonWithTheLastLinesAndTheMetadata) {
    Services::Current().cloud->SetCrashLogBufferSize(2);
    Services::Current().cloud->SetCrashMetadata("UserId", "me");
    for (const char* line : {"one", "two", "three"}) {
        Log::Info("{}", line);
    }
    RunLogged([] { throw std::runtime_error("boom"); });
    TakeErrors();
    RunSeconds(11);
    // The buffer holds two lines, so "one" has been pushed out by the time of the failure.
    EXPECT_EQ(Records("crashes").at(0)["data"], (Json{{"message", "boom"}, {"log", "two\nthree"}, {"UserId", "me"}}));
}

} // namespace
} // namespace Kelmo
