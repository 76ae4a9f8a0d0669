/*
 * Checks the service that keeps the installation's properties and the registry of tables across
 * launches. Data sits in a system table next to the other table files, with a second copy in the
 * preferences. Tests alter files, clock, version or device between launches, then load again and
 * look at events, properties and rows. Backup and restore are tested as all or nothing: a refused
 * or failed restore must leave every file as it was.
 */
#include "Engine/Scene/Preferences.h"
#include "Runtime/DB/Core/TableModel.h"
#include "Runtime/DB/Storage/Cipher.h"
#include "Runtime/DB/Storage/FileStorage.h"
#include "Runtime/DB/TableTest.h"

namespace Kelmo {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

class TableServiceTest : public TableTest {
protected:
    std::string LoadRows(const std::string& name) {
        Items table(name);
        EXPECT_TRUE(Load(table, FileStorage::GetInstance(), FileStorageParameter{"key"}).IsSuccess());
        return RowsOf(table);
    }

    // Loading first gives the table its storage and key, which Save takes no argument for. The
    // loaded rows are then cleared, so the file ends up with just the one new row.
    Result SaveRow(const std::string& name, int no, std::string_view text) {
        Items table(name);
        Load(table, FileStorage::GetInstance(), FileStorageParameter{"key"});
        table.Clear();
        table.Emplace(no, text);
        return Save(table);
    }

    std::map<Path, std::string> AllFiles() const {
        std::map<Path, std::string> contents;
        for (const Path& file : files->List(info.dataFolder)) {
            contents[file] = files->Read(file);
        }
        return contents;
    }

    /// Launches with listeners before and after the load, and says what they heard.
    std::string EventsOfLaunch() {
        Relaunch();
        std::string heard;
        // The same listeners are added twice, so an event that is also passed on to latecomers is
        // heard twice. A single "setup 2;" means that only the listeners added before the load
        // were told.
        const auto listen = [&] {
            TableService::OnSetup([&](const Result& result) { heard += fmt::format("setup {};", result.Code); });
            TableService::OnUpdate([&](const auto& from, const auto& to) { heard += from + ">" + to + ";"; });
        };
        listen();
        EXPECT_TRUE(ResultOf(TableService::Load).IsSuccess());
        listen();
        return heard;
    }
};

TEST_F(TableServiceTest, NothingWorksBeforeTheLoad) {
    // The fixture has already loaded the service, so a relaunch is needed to get back to the
    // unloaded state.
    Relaunch();
    EXPECT_THAT(TableService::UserId, testing::ThrowsMessage<std::logic_error>("TableService Not Load"));
    EXPECT_THROW(Items("early"), std::logic_error);
}

TEST_F(TableServiceTest, InstallRelaunchAndUpdate) {
    MoveToNewDevice();
    host.clock->utcOffset = 20h;
    EXPECT_EQ(EventsOfLaunch(), "setup 0;setup 0;");
    const std::string userId = TableService::UserId();
    EXPECT_THAT(userId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(TableService::GetProperty("installDateHour")->AsString(), "24031605");
    EXPECT_EQ(TableService::DaysAfterInstall(), 0);
    EXPECT_EQ(Preferences::GetString("ZEFSYSTEM"), FileOf("ZEFSYSTEM"));

    // From hour 05 on the 16th, 44 hours lead to hour 01 on the 18th. That counts as 2 days
    // although fewer than 48 hours have passed, so calendar days are compared.
    host.clock->start += 44h;
    // With another seed, a newly drawn user id would differ, so the equal id at the end shows it
    // was kept.
    info.seed = 2;
    EXPECT_EQ(EventsOfLaunch(), "");
    EXPECT_FALSE(TableService::IsSetup() || TableService::IsUpdate());
    EXPECT_EQ(TableService::DaysAfterInstall(), 2);

    info.version = "1.1.0";
    EXPECT_EQ(EventsOfLaunch(), "1.0.0>1.1.0;1.0.0>1.1.0;");
    EXPECT_EQ(TableService::GetStringProperty("installVersion", ""), "1.0.0");
    // The update is announced in one launch only, while installVersion stays at the first version.
    // The session count of 4 below is one for each launch since the move.
    EXPECT_EQ(EventsOfLaunch(), "");
    EXPECT_EQ(TableService::SessionCount(), 4);
    EXPECT_EQ(TableService::UserId(), userId);
}

// Loading still succeeds when the new system table can't be written, but the setup event carries
// the failure code, and IsSetup stays false.
TEST_F(TableServiceTest, AnInstallationThatCannotBeSavedIsReported) {
    MoveToNewDevice();
    files->failsWrite = [](const Path& file) { return file.filename() == "zdb_ZEFSYSTEM"; };
    EXPECT_EQ(EventsOfLaunch(), "setup 2;");
    EXPECT_FALSE(TableService::IsSetup());
}

TEST_F(TableServiceTest, PropertiesComeBackFromThePreferencesWhenTheFileIsDamaged) {
    const std::string userId = TableService::UserId();
    files->Replace(FileOf("ZEFSYSTEM"), "this is not a table at all");
    EXPECT_EQ(EventsOfLaunch(), "");
    EXPECT_EQ(TableService::UserId(), userId);
    // A second launch would normally count 2. The copy in the preferences still leads to 1, so it
    // lags behind the file.
    EXPECT_EQ(TableService::SessionCount(), 1);

    // A missing file, unlike a damaged one, counts as a new installation, even though the
    // preferences still exist.
    files->Remove(FileOf("ZEFSYSTEM"));
    EXPECT_EQ(EventsOfLaunch(), "setup 0;setup 0;");
    EXPECT_TRUE(HasLogged("Sync warning"));
}

TEST_F(TableServiceTest, PropertiesAreLiveAndLastOnceSaved) {
    EXPECT_EQ(TableService::GetProperty("count"), nullptr);
    // Given a default, GetProperty creates the property and returns the stored variable itself, so
    // adding 1 to it changes what Save writes: 4 becomes 5. On the later call the property exists,
    // and the default of 0 is ignored.
    TableService::GetProperty("count", IntVariable(4))->AddInt(1);
    TableService::Save();
    TableService::SetIntProperty("unsaved", 1);
    Launch();
    EXPECT_EQ(TableService::GetProperty("count", IntVariable(0))->AsInt(), 5);
    EXPECT_FALSE(TableService::HasProperty("unsaved"));

    // An unreadable installDateLocal gives -1 and no fallback. Only once it is removed is
    // installDateHour used instead, and with both gone the answer is -1 again.
    TableService::SetStringProperty("installDateLocal", "garbage");
    EXPECT_EQ(TableService::DaysAfterInstall(), -1);
    EXPECT_TRUE(HasLogged("[CurrentCulture.strTwoLetterISOLanguage] en"));
    TableService::RemoveProperty("installDateLocal");
    EXPECT_EQ(TableService::DaysAfterInstall(), 0);
    TableService::RemoveProperty("installDateHour");
    EXPECT_EQ(TableService::DaysAfterInstall(), -1);
}

TEST_F(TableServiceTest, TablesAreFoundWhereTheRegistryLastSawThemAndNowhereElse) {
    SaveRow("moved", 1, "a");
    SaveRow("secret", 2, "b");
    const Path oldFolder = info.dataFolder;
    MoveToNewDevice();
    for (const Path& file : files->List(oldFolder)) {
        // Only the preferences move to the new folder, and all table files stay behind. The system
        // table and "moved" can then be found only through the paths remembered from before.
        if (!file.filename().string().starts_with("zdb_")) {
            files->Rename(file, info.dataFolder / file.filename());
        }
    }
    Launch();
    EXPECT_EQ(TableService::SessionCount(), 2);

    const std::string secret = oldFolder / "zdb_secret";
    // Both paths lead to the file of another table. The second ends in the right name, but a C
    // string would stop at the zero and open zdb_secret. Rows of "1a" show that neither was taken
    // for "moved".
    TableService::GetTableInfo("moved", false)->AddPath(secret);
    TableService::GetTableInfo("moved", false)->AddPath(secret + "\0/zdb_moved"s);
    EXPECT_EQ(LoadRows("moved"), "1a");
}

TEST_F(TableServiceTest, ABackupSurvivesTheRestOfTheRunOnAnotherInstallation) {
    SaveRow("stages", 1, "old");
    Items plain("plain");
    // This table is saved without a key, and its text needs escaping, so the backup has to carry
    // both plain and encrypted files through unchanged.
    plain.SetStorage(FileStorage::GetInstance());
    plain.Emplace(2, "\"\\\n");
    plain.Save();
    const std::string userId = TableService::UserId();
    const std::string systemFile = files->Read(FileOf("ZEFSYSTEM"));
    const std::string backup = TableService::Backup();

    MoveToNewDevice();
    info.seed = 2;
    Launch();
    // The ids must differ here, or finding the old id after the restore would prove nothing.
    ASSERT_NE(TableService::UserId(), userId);
    SaveRow("stages", 3, "new");
    ASSERT_TRUE(TableService::Restore(backup).IsSuccess());
    // After a restore, the tables in memory belong to the replaced installation. Table saves are
    // refused until the next launch, and the service's own Save must not overwrite the restored
    // system file.
    EXPECT_EQ(SaveRow("stages", 4, "late").Code, 2);
    TableService::Save();
    EXPECT_EQ(files->Read(FileOf("ZEFSYSTEM")), systemFile);
    EXPECT_EQ(AllFiles().size(), 4u) << "three tables and the preferences";

    Launch();
    EXPECT_EQ(TableService::UserId(), userId);
    EXPECT_EQ(LoadRows("stages"), "1old");
    EXPECT_EQ(LoadRows("plain"), "2\"\\\n");
    EXPECT_TRUE(SaveRow("stages", 5, "next").IsSuccess());
}

// One bad entry refuses the whole backup, even beside a good one, and nothing is written. Besides
// broken JSON and values that aren't texts, the cases cover names that can't serve as a table
// file: empty, leading out of the folder, holding a quote or a zero, or 300 characters long. The s
// suffix keeps the zero inside its literal.
TEST_F(TableServiceTest, ADamagedBackupChangesNothing) {
    const auto before = AllFiles();
    for (const std::string& json :
         {""s, "{}"s, "[]"s, R"({"a":"x","b":"y)"s, R"({"a":"x","b":"y")"s, R"({"a":"x" "b":"y"})"s, R"({"a":"x"}{)"s,
          R"({"a":"x","b":5})"s, R"({"a":"x","b":null})"s, R"({"a":"x","/../../b":"y"})"s, R"({"a":"x","":"y"})"s,
          R"({"a":"x","b\"c":"y"})"s, "{\"a\0b\":\"x\"}"s, "{\"" + std::string(300, 'a') + "\":\"x\"}"}) {
        EXPECT_EQ(TableService::Restore(Cipher::ToBase64(json)).Code, 1) << json;
    }
    EXPECT_EQ(TableService::Restore("not Base64!").Code, 1);
    EXPECT_EQ(AllFiles(), before);
}

TEST_F(TableServiceTest, ARestoreThatCannotBeWrittenChangesNothing) {
    SaveRow("a", 1, "kept");
    const auto before = AllFiles();
    const std::string backup = Cipher::ToBase64(R"({"a":"x","b":"x","c":"x","d":"x"})");

    files->failsWrite = [](const Path& file) { return file.string().ends_with("zdb_c"); };
    EXPECT_EQ(TableService::Restore(backup).Code, 2);
    EXPECT_EQ(AllFiles(), before);

    // A folder takes the third file's place once that has been staged, so two are in place when it fails.
    files->failsWrite = [&](const Path& file) {
        // The write of "d" goes ahead, because create_directory returns true when it makes the
        // folder. The failure comes later, when "c" can't replace that folder; by then "a" must
        // get its old content back and "b", which didn't exist before, must go.
        return file.string().ends_with("zdb_d") && !std::filesystem::create_directory(FileOf("c"));
    };
    EXPECT_EQ(TableService::Restore(backup).Code, 2);
    EXPECT_EQ(AllFiles(), before);
    // A failed restore, unlike a successful one, leaves saving enabled.
    EXPECT_TRUE(SaveRow("a", 2, "saved").IsSuccess());
}

} // namespace
} // namespace Kelmo
