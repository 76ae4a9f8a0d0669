/*
 * Plays a deed again and again from the same saves, each time with a different one of its writes
 * refused, and judges what the next launch finds. FailEachWriteOf drives the rounds, and every
 * test hands it a Deed. ActWithFailure counts the writes through the failsWrite callback of the
 * file system that the test shares with the game, so the approach must be over before the callback
 * is set.
 */
#include "Play/Player/Soundness.h"
#include "Play/Tests/Safety/SafetyTest.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/DB/Storage/Cipher.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Support/TestServer.h"

#include <nlohmann/json.hpp>

namespace Kelmo {
namespace {

using testing::AnyOf;

/// The last picture of the second floor, so that its clear completes the floor too.
constexpr int MAP_NO = 8;

/// What the player does, in three steps.
struct Deed {
    /// From the launch to just before it.
    std::function<void()> approach = [] {};
    std::function<void()> act;
    /// Judges what the next launch finds.
    std::function<void()> check;
};

/// An import puts its files in place by renaming them, which may fail too. Putting an old file back takes no room.
struct FaultyRenames : FaultyFileSystem {
    void Rename(const Path& from, const Path& to) override {
        // The prefix is tested first, so that putting an old file back is neither refused nor
        // counted. The callback gets the target's path, as the saved file is what a refusal must
        // leave whole.
        if (from.filename().string().starts_with("incoming_") && failsWrite && failsWrite(to)) {
            throw FileError("Cannot write " + to.string() + ": No space left on device");
        }
        FaultyFileSystem::Rename(from, to);
    }
};

/// The parameter says whether the disk stays full after the write that fails.
class FailedWrite : public SafetyTest, public testing::WithParamInterface<bool> {
protected:
    // The host and the test hold the same object, so a callback set here takes effect in the
    // running game.
    FailedWrite() { host.files = files = std::make_shared<FaultyRenames>(); }

    static bool StaysFull() { return GetParam(); }

    /// Does the deed once for each of its writes, and fails that one.
    void FailEachWriteOf(const Deed& deed) {
        Quit();
        const Folder saves = ReadFolder();
        int failing = 0;
        // The last round is the one in which nothing was refused, so the check also judges the
        // deed when it succeeds. With two writes, rounds 0 and 1 fail, round 2 does not, and
        // `failing` ends at 3, the least that passes below.
        for (bool hasFailed = true; hasFailed && !HasFailure(); ++failing) {
            SCOPED_TRACE(fmt::format("write {}", failing));
            PutBack(saves);
            Launch();
            deed.approach();
            hasFailed = ActWithFailure(deed, failing);
            Launch();
            deed.check();
        }
        EXPECT_GT(failing, 2) << "The deed wrote next to nothing";
    }

    void GiveUnfinishedGame(int pieceCount) {
        GiveProgress(MAP_NO - 1);
        GiveGame(MAP_NO, 1, pieceCount);
    }

    static StageEntity& Progress() { return GameService::Instance().FindMap(MAP_NO)->Entity(); }

    /// In the game that the launch has resumed; none when it opened on another screen.
    static std::optional<int> WaitingPieces() {
        const auto& game = UIFlow::Instance().GetUI<GameManager>();
        return game.IsCurrent() ? std::optional(game.Stage()->PieceListInPicker().Count()) : std::nullopt;
    }

private:
    /// False when the deed has fewer writes than that.
    bool ActWithFailure(const Deed& deed, int failing) {
        // The count lives in the callback, so each round numbers its writes from 0. With `failing`
        // at 2, writes 0 and 1 succeed and 2 is refused; 3 and later are refused only if the disk
        // stays full.
        files->failsWrite = [failing, count = 0, this](const Path& file) mutable {
            const int number = count++;
            if (number == failing) {
                refused = file;
                // Taken before the refusal is thrown, so it shows the folder as the failed write
                // found it.
                atRefusal = ReadFolder();
            }
            return number == failing || (number > failing && StaysFull());
        };
        refused.clear();
        deed.act();
        player.Idle();
        Soundness::CheckAlways();
        Soundness::CheckAtRest();
        // The callback stays until the game has quit, so a write made on the way out counts too.
        Quit();
        files->failsWrite = nullptr;

        // After a single failure a later write may rightly replace the file, so its bytes are
        // compared only when the disk stays full. A file that did not exist yet has no old bytes
        // to keep.
        if (StaysFull() && atRefusal.contains(refused)) {
            EXPECT_EQ(ReadFolder()[refused], atRefusal[refused]) << refused;
        }
        // An empty list passes as well, which the round without a refusal needs.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("No space left on device")));
        return !refused.empty();
    }

    // Empty until a write of this round is refused, which is how ActWithFailure knows whether one
    // was.
    Path refused;
    Folder atRefusal;
};

INSTANTIATE_TEST_SUITE_P(Disk, FailedWrite, testing::Bool(),
                         [](const auto& test) { return test.param ? "StaysFull" : "FailsOnce"; });

// Of 10 pieces, 3 are put before the failure, which leaves 7; the put under test makes it 6 if it
// was saved.
TEST_P(FailedWrite, OfAPutCostsThatPutAtMost) {
    GiveUnfinishedGame(10);
    FailEachWriteOf({.approach = [&] { player.Solve(3), player.Idle(); },
                     .act = [&] { player.Solve(1); },
                     .check = [] { EXPECT_THAT(WaitingPieces(), AnyOf(6, 7)); }});
}

TEST_P(FailedWrite, OfAPauseIsReportedAndKeepsTheGame) {
    GiveUnfinishedGame(10);
    bool isReported = false;
    const auto approach = [&] {
        player.Solve(3);
        TapTo("OpenPausePopup", "PausePopup");
        TapTo("OnClickedStageListButton", "SavePopup");
    };
    const auto act = [&] {
        player.Tap("SaveAndMoveToCollection");
        player.Idle();
        isReported = Player::Sees("Disk full");
    };
    const auto check = [&] {
        // Either the player was told and the game is still the current one, with 10 - 3 = 7 pieces
        // waiting, or the pause was saved with its 3 moves.
        if (isReported) {
            EXPECT_EQ(WaitingPieces(), 7);
            return;
        }
        StageModel paused;
        ASSERT_TRUE(Progress().HasSavedFile() && paused.LoadSave(MAP_NO));
        EXPECT_EQ(paused.MoveCount().AsInt(), 3);
    };
    FailEachWriteOf({approach, act, check});
}

TEST_P(FailedWrite, OfAClearLeavesItRecordedAndPaidOrTheGameToFinish) {
    GiveUnfinishedGame(2);
    const auto act = [&] {
        player.Solve();
        TapTo("displayButton", "StageController");
    };
    const auto check = [] {
        // Only a disk that stays full may cost the clear, and then the last of the two pieces must
        // be waiting again. After a single failure the clear and its reward must both be there.
        if (StaysFull() && WaitingPieces() == 1) {
            return;
        }
        EXPECT_TRUE(Progress().IsCleared());
        EXPECT_TRUE(GameService::Instance().FindMap(MAP_NO)->GetFloor()->Entity().IsCompleted.AsBool());
        EXPECT_EQ(Held(), (Purse{.dia = MapValue::GetGradeValueByGrade(1)->Reward.AsInt(), .tickets = 1}));
    };
    FailEachWriteOf({[&] { player.Solve(1), player.Idle(); }, act, check});
}

TEST_P(FailedWrite, OfADrawNeverTakesThePriceWithoutGivingTheVisitor) {
    LaunchWith({.dia = 20});
    const auto act = [&] {
        player.Tap("OpenNormalGacha");
        TapTo("Close", "VisitorCollectionController");
    };
    const auto check = [] {
        // The price is 15. With 20 left, a visitor may be there or not; with 5 left, exactly one
        // must be.
        EXPECT_THAT(Held().dia, AnyOf(5, 20));
        EXPECT_TRUE(Held().dia == 20 || GameService::Instance().VisitorEntity.Count() == 1);
    };
    FailEachWriteOf({[&] { TapTo("MoveToVisitorCollection", "VisitorCollectionController"); }, act, check});
}

TEST_P(FailedWrite, OfAnExchangeNeverTakesTheDiaWithoutGivingTheGold) {
    LaunchWith({.dia = 5});
    // Whole purses are compared, so gold that comes without the dia being taken fails too.
    FailEachWriteOf({.approach = [&] { TapTo("OpenShop", "ShopController"); },
                     .act = [&] { player.Tap("BuyGold1"); },
                     .check = [] { EXPECT_THAT(Held(), AnyOf(Purse{.dia = 5}, Purse{.gold = 20})); }});
}

TEST_P(FailedWrite, OfAnImportBringsAllOfTheBackupOrNoneOfIt) {
    const std::string key(32, 'k');
    LaunchWith({.dia = 4321});
    // The backup is made from the tables of the running game, so this comes before PutBack quits
    // it and empties the folder.
    const nlohmann::json reply{{"result", 0}, {"data", TableService::Backup()}};
    const TestServer server(TestServer::Reply{Cipher::Encrypt(reply.dump(), key, settings.String("transfer.iv"))});
    settings.values["transfer.url"] = server.Url();
    settings.values["transfer.key"] = key;

    // Only a first launch may import, and one is known by the missing system table.
    PutBack({});
    SetRemoteConfig(R"({"hide_button_level": 0})"); // Or the menu bar would wait for a fifth picture.
    GiveProgress(1);
    Quit();
    files->Remove(info.dataFolder / "zdb_ZEFSYSTEM");
    files->Remove(info.dataFolder / "preferences.json");

    bool isComplete = false;
    const auto approach = [&] {
        for (const char* button : {"OpenSettingPopup", "OnClickedDataTransferButton", "Import Data"}) {
            TapTo(button, "SettingPopup");
        }
        player.Type("CODE");
    };
    const auto act = [&] {
        player.TapWhenShown("Confirm");
        // A refused write may end the import in failure, so either message ends the wait.
        RunUntil([] { return Player::Sees("migration is complete") || Player::Sees("Failed Migration"); });
        isComplete = Player::Sees("migration is complete");
    };
    const auto check = [&] {
        // The backup has 4321 dia and 8 cleared pictures, the saves under it 0 and 1. A mix of the
        // two means that only part was imported.
        EXPECT_EQ(Held().dia, isComplete ? 4321 : 0);
        EXPECT_EQ(GameService::Instance().CleardLevelCount.AsInt(), isComplete ? 8 : 1);
    };
    FailEachWriteOf({approach, act, check});
    // The last round refuses nothing, so its import must have succeeded.
    EXPECT_TRUE(isComplete);
}

} // namespace
} // namespace Kelmo
