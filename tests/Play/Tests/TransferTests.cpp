/*
 * Plays the moving of progress between devices through the settings popup, against servers run by
 * the tests themselves. A test sets the address and key, launches, opens the popup, taps through
 * an export or import and then waits for the words of a dialogue, since replies arrive while
 * frames run. Requests and replies are JSON encrypted with one key and IV, so the servers can read
 * what the game sends and compose what it receives. Outcomes are judged by the dialogues, the
 * requests received, the files in the data folder and the state after another launch.
 */
#include "Play/Tests/PlayTest.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/DB/Storage/AES256.h"
#include "Runtime/DB/Storage/Cipher.h"
#include "Scripts/Data/GameService.h"
#include "Support/TestServer.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace Kelmo {
namespace {

using Json = nlohmann::ordered_json;
using Reply = TestServer::Reply;

// The 32 characters are as many bytes as an AES-256 key holds, and the 16 of the IV below fill one
// AES block, so both have to keep their length.
const std::string KEY = "0123456789abcdef0123456789abcdef";
const std::string IV = "7395028461739502";
const std::string CODE = "K7Q2-M9X4";
const std::string BAD_CODE = "Failed Migration\n Check backup code\n";
const std::string NO_BACKUP = "Backup creation failed\nPlease try again\n";

// Another key builds a reply that the game, which was given `KEY`, cannot decrypt.
Reply Encrypted(const Json& body, const std::string& key = KEY) {
    return {.body = Cipher::Encrypt(body.dump(), key, IV)};
}

// Parsing into ordered_json keeps the order of the fields, and comparing two such objects takes
// that order into account.
Json FormOf(const TestServer::Request& request) {
    return Json::parse(Cipher::Decrypt(request.fields.at("data"), KEY, IV));
}

/// A successful reply with these tables in its backup.
Json Restoring(const Json& tables) {
    return {{"result", 0}, {"data", Cipher::ToBase64(tables.dump())}};
}

class TransferTest : public PlayTest {
protected:
    // The settings are written before the launch, so that the run which opens the popup starts
    // with them. When the launch lands on a screen other than a picture, the loop does not run.
    void OpenTransfer(const std::string& url, const std::string& key = KEY) {
        settings.values["transfer.url"] = url;
        settings.values["transfer.key"] = key;
        SetRemoteConfig(R"({"hide_button_level": 0})"); // Or the menu bar would wait for a fifth picture.
        Launch();
        // A first run leads through the tutorial's pictures to the museum.
        while (Sight::ScreenName() == "GameManager") {
            player.Solve();
            Press("displayButton");
        }
        Press("OpenSettingPopup");
    }

    void Press(std::string_view button) {
        player.TapWhenShown(button);
        player.Idle();
    }

    void Export() {
        Press("OnClickedDataTransferButton");
        Press("Export Data");
        Press("Yes");
    }

    // Returns once the code is confirmed, before the outcome is known, so callers go on with
    // `WaitToSee`.
    void Import(const std::string& code) {
        Press("OnClickedDataTransferButton");
        Press("Import Data");
        player.Type(code);
        Press("Confirm");
    }

    void WaitToSee(std::string_view words) {
        RunUntil([&] { return Player::Sees(words); }, words);
    }

    // Tries the back button and a tap in the corner, and expects the same words on the same screen
    // afterwards. The same tap does close the dialogue of a failed export, so it is a real attempt
    // to leave.
    void ExpectNoWayOutOf(std::string_view words) {
        player.Back();
        Tap({10, 10});
        EXPECT_TRUE(Player::Sees(words));
        EXPECT_EQ(Sight::ScreenName(), "SettingPopup");
    }

    /// Every file in the data folder, by name.
    std::map<Path, std::string> Files() const {
        // Names and contents are kept together, so comparing two of these maps reveals a file that
        // was added, lost or altered.
        std::map<Path, std::string> contents;
        for (const Path& file : files->List(info.dataFolder)) {
            contents[file] = files->Read(file);
        }
        return contents;
    }
};

TEST_F(TransferTest, ProgressMovesToAnotherDeviceWithItsCode) {
    // The handler keeps the last form sent to /BackupData in its own capture, hence `mutable`, and
    // returns that form's data and app id to whoever names the right code. Any other path takes
    // the second branch, so /CompleteRestore is answered like /RestoreData.
    const TestServer server([backup = Json()](const TestServer::Request& request) mutable {
        const Json form = FormOf(request);
        if (request.path == "/BackupData") {
            backup = form;
            return Encrypted({{"result", 0}, {"backupId", CODE}});
        }
        return Encrypted(form["backupId"] == CODE
                             ? Json{{"result", 0}, {"data", backup["data"]}, {"appId", backup["appId"]}}
                             : Json{{"result", 7}, {"message", "There is no such backup"}});
    });
    GiveProgress(8);
    EditSaves([] { GameService::Goods().Dia->Amount.SetAsInt(4321); });
    OpenTransfer(server.Url());
    const std::string userId = TableService::UserId();
    // This device already has progress, so the import is turned down. Had it reached the server,
    // the request count and indices below would be off.
    Press("OnClickedDataTransferButton");
    Press("Import Data");
    EXPECT_TRUE(Player::Sees("only during the first run"));
    Press("Confirm");
    Export();
    WaitToSee("Backup complete\n\n" + CODE + "\n\nEnter the code above");
    player.Back();
    EXPECT_FALSE(Player::Sees("Backup complete"));
    player.Back();
    player.WaitForScreen("StageController");

    MoveToNewDevice();
    ++info.seed;
    OpenTransfer(server.Url());
    // Without this difference, finding the old id after the restore would prove nothing.
    EXPECT_NE(TableService::UserId(), userId);
    Import("mistyped");
    WaitToSee(BAD_CODE + "There is no such backup");
    Press("Confirm");
    Import(CODE);
    WaitToSee("Data migration is complete\nPlease restart the game");
    ExpectNoWayOutOf("Please restart the game");
    // The four are the backup, the restore with the mistyped code, the restore with `CODE` and its
    // completion. The dialogue alone does not show that the last has arrived, so the test waits
    // for it before launching again.
    RunUntil([&] { return server.Requests().size() == 4; });

    Launch();
    EXPECT_EQ(Sight::ScreenName(), "StageController");
    EXPECT_EQ(TableService::UserId(), userId);
    EXPECT_EQ(GameService::Goods().Dia->Amount.AsInt(), 4321);
    EXPECT_EQ(GameService::Instance().CleardLevelCount.AsInt(), 8);

    const auto requests = server.Requests();
    const Json sent = FormOf(requests[0]);
    // The data is compared with itself, so this line pins the other fields, their order and the
    // absence of further ones.
    EXPECT_EQ(sent, (Json{{"data", sent["data"]}, {"userId", userId}, {"appId", "Kelmo"}, {"version", "1.0.0"}}));
    // Index 1 holds the mistyped attempt, so the pairs start at 2.
    for (const auto& [index, path] : {std::pair{2U, "/RestoreData"}, {3U, "/CompleteRestore"}}) {
        EXPECT_EQ(requests[index].path, path);
        EXPECT_EQ(FormOf(requests[index]), (Json{{"data", Json::object()}, {"backupId", CODE}, {"appId", "Kelmo"}}));
    }
}

TEST_F(TransferTest, AHostileReplyEndsInAClearDialogueAndChangesNoFile) {
    const Json tables{{"Kestrum", "other"}, {"ZEFSYSTEM", "other"}};
    const Json sound = Restoring(tables);
    const std::string whole = Encrypted(sound).body;
    Json foreign = sound;
    foreign["appId"] = "Other";
    // Cases that leave out the last two fields expect the general dialogue and a disk that accepts
    // writes. The cut-off backup keeps 34 of its 39 characters: it ends inside the second table's
    // value, after a whole entry for `Kestrum`, which must not be written on its own either. The
    // oversized reply is one byte past the limit.
    const struct {
        std::string name;
        Reply reply;
        std::string dialogue = BAD_CODE;
        bool isDiskFull = false;
    } cases[] = {
        {"garbage", {.body = "<html>\xff\x01"}},
        {"server error", {.body = whole, .status = 500}},
        {"wrong key", Encrypted(sound, std::string(32, 'x'))},
        {"reply cut off", {.body = whole.substr(0, 64)}},
        {"backup cut off", Encrypted({{"result", 0}, {"data", Cipher::ToBase64(tables.dump().substr(0, 34))}})},
        {"oversized", {.body = std::string(HttpLimits{}.replyBytes + 1, 'A')}},
        {"endless message", Encrypted({{"result", 1}, {"message", std::string(100'000, 'W')}})},
        {"no data", Encrypted({{"result", 0}})},
        {"data of another kind", Encrypted({{"result", 0}, {"data", {1, 2}}})},
        {"relative path", Encrypted(Restoring({{"Kestrum", "other"}, {"x/../../escaped", "other"}}))},
        {"absolute path", Encrypted(Restoring({{"/tmp/escaped", "other"}}))},
        {"another app's", Encrypted(foreign), "Failed Migration\n Check app id\nOther"},
        {"full disk", {.body = whole}, BAD_CODE, true},
    };
    // Atomic, so that a handler running on another thread sees the reply chosen by the loop. The
    // pointer and the cases are declared before the server and therefore outlive it.
    std::atomic<const Reply*> reply;
    const TestServer server([&](const TestServer::Request&) { return *reply.load(); });
    OpenTransfer(server.Url());
    const auto before = Files();

    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        reply = &hostile.reply;
        // Just the names ending in SYSTEM refuse to be written, while the backup's other table
        // still could be, so unchanged files show that a restore failing partway leaves nothing
        // behind.
        files->failsWrite = [&](const Path& file) { return hostile.isDiskFull && file.string().ends_with("SYSTEM"); };
        Import(CODE);
        WaitToSee(hostile.dialogue);
        Press("Confirm");
        EXPECT_EQ(Files(), before);
        // The restore is still the last request, so the server was not told that the move is
        // complete.
        EXPECT_EQ(server.Requests().back().path, "/RestoreData");
    }
    // The predicate refers to a loop variable that is gone by now, so it must not be called again.
    files->failsWrite = nullptr;
}

TEST_F(TransferTest, AnExportThatCannotBeMadeEndsInTheFailureDialogue) {
    const TestServer refusing(Encrypted({{"result", 2}, {"message", "Come back tomorrow"}}));
    const TestServer codeless(Encrypted({{"result", 0}}));
    GiveProgress(0);
    // The codeless server reports success but supplies no code, which has to end like a failure.
    // The message of the refusing one is expected right after the general text.
    const struct {
        std::string url, key, detail;
    } cases[] = {{codeless.Url(), KEY}, {TestServer::DEAD_URL, KEY}, {refusing.Url(), KEY, "Come back tomorrow"}};
    for (const auto& [url, key, detail] : cases) {
        OpenTransfer(url, key);
        Export();
        WaitToSee(NO_BACKUP + detail);
        Tap({10, 10});
        EXPECT_FALSE(Player::Sees(NO_BACKUP));
    }
    EXPECT_EQ(codeless.Requests().size(), 1U);
}

TEST_F(TransferTest, IsOfferedOnlyWithAnAddressAndAKey) {
    const std::string address = TestServer::DEAD_URL;
    GiveProgress(0);
    const struct {
        std::string url, key;
        bool isOffered;
    } cases[] = {{"", "", false}, {"", KEY, false}, {address, "", false}, {address, KEY, true}};
    for (const auto& [url, key, isOffered] : cases) {
        SCOPED_TRACE(url + " " + key);
        OpenTransfer(url, key);
        // The exit button proves that the popup is open, so a missing transfer button cannot be
        // put down to a popup that never came.
        EXPECT_TRUE(Player::CanTap("OnClickedExitGameButton"));
        EXPECT_EQ(Player::CanTap("OnClickedDataTransferButton"), isOffered);
    }
}

TEST_F(TransferTest, ASilentServerHoldsThePlayerOnlyUntilItIsGivenUp) {
    const TestServer silent(Reply{.stalls = true});
    // Two seconds replace the default stall limit to keep the wait short; the other limits keep
    // their defaults.
    host.http = std::make_shared<CurlHttpClient>(host.clock, HttpLimits{.stallSeconds = 2});
    GiveProgress(0);
    OpenTransfer(silent.Url());
    Export();
    ExpectNoWayOutOf("Data is being sent");
    WaitToSee(NO_BACKUP);
}

} // namespace
} // namespace Kelmo
