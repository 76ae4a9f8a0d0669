// A process that plays at random is killed with SIGKILL, again and again on the same saves. For a long run:
//
//     KELMO_KILLS=500 ctest --test-dir build/release -R Killed -j4 --verbose

#include "Play/Player/RandomRun.h"
#include "Play/Player/Soundness.h"
#include "Play/Tests/Safety/ChildProcess.h"
#include "Play/Tests/Safety/SafetyTest.h"

#include <nlohmann/json.hpp>

#include <thread>

namespace Kelmo {
namespace {

using Json = nlohmann::json;
/// What one table holds that a player would miss, by name.
using Holdings = std::map<std::string, int>;

constexpr int DEFAULT_KILLS = 24;
constexpr int MOST_WRITES_BEFORE_A_KILL = 150;
// A kill follows the start of a write: either closely, to land within it, or at leisure.
constexpr int CLOSE_MICROSECONDS = 500;
constexpr int LEISURELY_MICROSECONDS = 50'000;

Holdings Clears() {
    Holdings held;
    for (const auto& row : GameService::Instance().StageTable) {
        if (row->IsCleared()) {
            held["grades of " + row->MapNo.AsString()] = row->GradeClearList.AsInt();
            held["best grade of " + row->MapNo.AsString()] = row->ClearGradeMax.AsInt();
        }
    }
    return held;
}

Holdings Visitors() {
    Holdings held;
    for (const auto& row : GameService::Instance().VisitorEntity) {
        held[row->VisitorNo.AsString()] = row->Count.AsInt();
    }
    return held;
}

Holdings Amounts() {
    Holdings held;
    for (const auto& row : GameService::Goods().Table) {
        held[row->GoodsType.AsString()] = row->Amount.AsInt();
    }
    return held;
}

Holdings CurrentGame() {
    Holdings held;
    for (const auto& game : GameService::Instance().PlayingStage) {
        held["picture"] = game->MapNo.AsInt();
        for (const auto& piece : game->PieceList) {
            ++held[piece->Place.AsString()];
        }
    }
    return held;
}

struct WatchedTable {
    Holdings (*read)();
    bool onlyGrows = false;
};

const std::map<std::string, WatchedTable> WATCHED{{"zdb_StageIdentity", {Clears, true}},
                                                  {"zdb_VisitorEntity", {Visitors, true}},
                                                  {"zdb_Kestrum", {Amounts}},
                                                  {"zdb_SavingPlayingStage", {CurrentGame}}};

/// The real disk, which tells of each write as it begins, with what the table holds in memory, and when it is done.
class TellingFileSystem : public PosixFileSystem {
public:
    explicit TellingFileSystem(ChildProcess::Send send) : send(std::move(send)) {}

    void Replace(const Path& file, std::string_view bytes) override {
        const auto table = WATCHED.find(file.filename());
        const Holdings held = table == WATCHED.end() ? Holdings{} : table->second.read();
        send(Json{{"begins", file.filename()}, {"holds", held}}.dump());
        PosixFileSystem::Replace(file, bytes);
        send(Json{{"done", true}}.dump());
    }

private:
    ChildProcess::Send send;
};

/// What the files must hold, by what the playing process has told.
class Ledger {
public:
    /// Opens with the tables as they are loaded now.
    Ledger() {
        for (const auto& [file, table] : WATCHED) {
            saved[file] = table.read();
        }
    }

    void Note(const std::string& line) {
        const Json notice = Json::parse(line);
        if (notice.contains("begins")) {
            ++writeCount;
            unfinished = {notice["begins"], notice["holds"]};
        } else if (notice.contains("done")) {
            Finish(std::exchange(unfinished, std::nullopt).value());
        } else {
            ADD_FAILURE() << line;
        }
    }

    /// A write that was cut off may have happened or not; all others have.
    void ExpectInLoadedTables() const {
        for (const auto& [file, table] : WATCHED) {
            const bool wasCutOff = unfinished && unfinished->file == file;
            EXPECT_THAT(table.read(), testing::AnyOf(saved.at(file), wasCutOff ? unfinished->held : saved.at(file)))
                << file;
        }
    }

    bool IsWriting() const { return unfinished.has_value(); }

    int writeCount = 0;

private:
    struct Write {
        std::string file;
        Holdings held;
    };

    void Finish(Write write) {
        if (WATCHED.contains(write.file) && WATCHED.at(write.file).onlyGrows) {
            for (const auto& [name, count] : saved[write.file]) {
                EXPECT_GE(write.held[name], count) << write.file << ": " << name;
            }
        }
        saved[write.file] = std::move(write.held);
    }

    std::map<std::string, Holdings> saved;
    std::optional<Write> unfinished;
};

/// The parameter is a seed, which pairs a kind of saves with a setting of the remote switches.
class Killed : public SafetyTest, public testing::WithParamInterface<int> {
protected:
    /// This test's share, rounded up.
    static int KillCount() {
        const char* wanted = std::getenv("KELMO_KILLS");
        return ((wanted ? std::stoi(wanted) : DEFAULT_KILLS) + RandomRun::PAIRINGS - 1) / RandomRun::PAIRINGS;
    }

    Ledger PlayUntilKilled() {
        EditSaves([] {});
        Ledger ledger;
        Quit();

        info.seed = dice.Roll();
        ChildProcess game([this](const ChildProcess::Send& send) { PlayForEver(send); });
        const auto noteUpTo = [&](int writeCount) {
            for (std::optional<std::string> line; ledger.writeCount < writeCount && (line = game.ReadLine());) {
                ledger.Note(*line);
            }
        };
        noteUpTo(1 + dice.Below(MOST_WRITES_BEFORE_A_KILL));
        const int longestWait = dice.OneIn(2) ? CLOSE_MICROSECONDS : LEISURELY_MICROSECONDS;
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(longestWait)));
        EXPECT_TRUE(game.Kill()) << "The game ended by itself";
        noteUpTo(std::numeric_limits<int>::max());
        return ledger;
    }

private:
    void PlayForEver(const ChildProcess::Send& send) {
        try {
            host.files = std::make_shared<TellingFileSystem>(send);
            Launch();
            Monkey(player, *this, info.seed).Act(std::numeric_limits<int>::max());
        } catch (const std::exception& error) {
            send(Json{{"error", error.what()}}.dump());
        }
    }

    Dice dice{static_cast<uint64_t>(GetParam())};
};

TEST_P(Killed, TheGameStartsAgainWithAllThatWasSaved) {
    const RandomRun world(*this, static_cast<uint64_t>(GetParam()));
    int kills = 0;
    int killsWithinAWrite = 0;
    for (; kills < KillCount() && !HasFailure(); ++kills) {
        const Ledger ledger = PlayUntilKilled();
        killsWithinAWrite += ledger.IsWriting() ? 1 : 0;
        EditSaves([&] { ledger.ExpectInLoadedTables(); });
        Launch();
        Soundness::CheckAlways();
        Soundness::CheckAtRest();
    }
    fmt::print("{} kills, {} of them within a write\n", kills, killsWithinAWrite);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Killed, testing::Range(0, RandomRun::PAIRINGS));

} // namespace
} // namespace Kelmo
