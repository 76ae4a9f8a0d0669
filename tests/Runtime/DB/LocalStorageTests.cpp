/*
 * Checks the three table storages (files, resources and data assets), the registry that remembers
 * each table, and the text hash and cipher beneath them. A test puts content in place, loads a
 * table through the callback form, then looks at the result code, the rows and the registry entry.
 * Code 0 also covers a missing file or resource; 1 and 2 tell kinds of failure apart. A file table
 * keeps the key it was loaded with, and Save uses it later.
 */
#include "Engine/Scene/Resources.h"
#include "Runtime/DB/Core/TableModel.h"
#include "Runtime/DB/Storage/AES256.h"
#include "Runtime/DB/Storage/Cipher.h"
#include "Runtime/DB/Storage/FileStorage.h"
#include "Runtime/DB/Storage/FileStorageUtil.h"
#include "Runtime/DB/Storage/ResourceStorage.h"
#include "Runtime/DB/Storage/ScriptableStorage.h"
#include "Runtime/DB/TableTest.h"

namespace Kelmo {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view PLAIN = R"({"data":[{"NO":1,"VN":"é"}]})";
/// Made with the openssl command, under the key "abc".
constexpr std::string_view ENCRYPTED = "p7sCwbdU11ifZhbi8ko+CyedeiT4iiBano4NBKwZ2pE=";

class LocalStorageTest : public TableTest {
protected:
    // The key is given here only; a Save that follows relies on the table having kept it.
    Result LoadFile(Items& table) { return Load(table, FileStorage::GetInstance(), FileStorageParameter{"abc"}); }
};

TEST_F(LocalStorageTest, APlainFileLoadsUnderAKeyAndIsSavedEncrypted) {
    files->Replace(FileOf("items"), PLAIN);
    Items table("items");
    const Result loaded = LoadFile(table);
    const Result saved = Save(table);
    EXPECT_EQ(files->Read(FileOf("items")), ENCRYPTED);
    EXPECT_EQ(saved.Path, FileOf("items"));
    EXPECT_EQ(saved.HashCode, loaded.HashCode);

    // Pull adds to the rows already there instead of replacing them, hence the same row twice. The
    // file is encrypted by now and still opens, because the key from the first load is used.
    FileStorage::GetInstance().Pull(table, {}, FileStorageParameter{"a later key is ignored"});
    EXPECT_EQ(RowsOf(table), "1é 1é");
}

// Content of up to ten characters counts as an empty table, not as damage. Characters are counted,
// not bytes: "10 lettérs" has ten characters in eleven bytes and gives 0, while eleven plain
// characters give 1. A byte order mark and a final line break are ignored. The 40 characters of
// cut Base64 decode to 30 bytes, which is no whole number of 16-byte AES blocks. The same table
// serves all cases, so a failed load must also drop the rows of the one before; rows read ahead of
// a fault are kept, as in the last case.
TEST_F(LocalStorageTest, WhatAFileHoldsDecidesTheCode) {
    const std::tuple<std::string, int, const char*> cases[] = {
        {"", 0, ""},
        {"10 lettérs", 0, ""},
        {"eleven 11 !", 1, ""},
        {fmt::format("\xEF\xBB\xBF{}\n", ENCRYPTED), 0, "1é"},
        {std::string(ENCRYPTED.substr(0, 40)), 1, ""},
        {FileStorageUtil::AESEncrypt256(PLAIN, "another"), 1, ""},
        {R"({"data":[{"NO":1},)", 1, "1"},
    };
    Items table("items");
    for (const auto& [content, code, rows] : cases) {
        files->Replace(FileOf("items"), content);
        EXPECT_EQ(LoadFile(table).Code, code) << content;
        EXPECT_EQ(RowsOf(table), rows) << content;
    }
    files->Remove(FileOf("items"));
    EXPECT_EQ(LoadFile(table).Code, 0);
    // A folder under the file's name exists but can't be read as a file, which sets it apart from
    // a missing file, with code 0.
    std::filesystem::create_directory(FileOf("items"));
    EXPECT_EQ(LoadFile(table).Code, 2);
}

TEST_F(LocalStorageTest, AFailedSaveKeepsTheOldFileAndTheRegistry) {
    files->Replace(FileOf("items"), ENCRYPTED);
    Items table("items");
    LoadFile(table);
    const std::string registered = TableService::GetTableInfo("items", false)->ToString();
    // Emptying the table makes its content differ from the file, so a write or a registry update
    // that slipped through would show.
    table.Clear();
    files->failsWrite = [&](const Path& file) { return file == FileOf("items"); };
    EXPECT_EQ(Save(table).Code, 2);
    EXPECT_EQ(files->Read(FileOf("items")), ENCRYPTED);
    EXPECT_EQ(TableService::GetTableInfo("items", false)->ToString(), registered);
}

// Each call uses a fresh table, so whatever it hears comes from comparing with the registry. The
// first load finds no entry and raises setup. After a relaunch the same content is silent, which
// shows that the entry outlived the run. Replacing the file raises a hash error, and loading from
// another storage raises a migration first. The two hash errors are the errorCount of 2.
TEST_F(LocalStorageTest, TheRegistryNoticesNewChangedAndMovedTables) {
    const auto eventsOfLoad = [&](ITableStorage& storage) {
        Items table("items");
        std::string heard;
        table.OnSetup.Add([&] { heard += "setup "; });
        table.OnHashCodeError.Add([&] { heard += "hash "; });
        table.OnMigration.Add([&](auto from, auto to) { heard += fmt::format("{}>{} ", from, to); });
        Load(table, storage);
        Save(table);
        return heard;
    };
    EXPECT_EQ(eventsOfLoad(FileStorage::GetInstance()), "setup ");
    Launch();
    EXPECT_EQ(eventsOfLoad(FileStorage::GetInstance()), "");
    files->Replace(FileOf("items"), PLAIN);
    EXPECT_EQ(eventsOfLoad(FileStorage::GetInstance()), "hash ");
    EXPECT_EQ(eventsOfLoad(ResourceStorage::GetInstance()), "FileStorage>ResourceStorage hash ");
    EXPECT_EQ(TableService::GetTableInfo("items", false)->ToString(),
              R"({"name":"items","storage":"ResourceStorage","saveCount":6,"hashCode":0,"errorCount":2,"path":[")" +
                  FileOf("items").string() + R"("]})");
}

// The expected numbers are fixed so that any change to the algorithm fails here. The sv suffix
// keeps the bytes after the zero; as a plain C string the text would end at "abc".
TEST_F(LocalStorageTest, TheTextHashNeverChanges) {
    EXPECT_EQ(FileStorageUtil::HashText(""), 371857150);
    EXPECT_EQ(FileStorageUtil::HashText("abc\0def"sv), 1099313834);
    EXPECT_EQ(FileStorageUtil::HashText("é😀x"), 1322260780);
}

// Encrypting without a key set must throw, so that check has to come before SetKey. A key of the
// wrong length is logged, not thrown. Decrypted text comes back trimmed, including the wide space
// U+3000, and the invalid byte \xFF has become U+FFFD.
TEST_F(LocalStorageTest, TheTextCipherUsesItsDefaultKey) {
    EXPECT_THROW(AES256::Encrypt("hello"), Cipher::Error);
    AES256::SetKey("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(AES256::Encrypt("hello"), "aUEWSQreeF/YeDX9XJIjzg=="); // As the openssl command has it.
    EXPECT_EQ(AES256::Decrypt(AES256::Encrypt("\u3000 a \xFF\n")), "a \uFFFD");
    for (const char* damaged : {"", "====", "AAAA", "A=AA", "not Base64"}) {
        EXPECT_THROW(AES256::Decrypt(damaged), Cipher::Error) << damaged;
    }
    AES256::SetKey("another");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("ZefUtil.Crypto.AES256 Key error"));
}

// "Data/Good.v2.xml" is cut at its first dot to "Data/Good" and so finds Good.json, though the
// result reports the path as given. Without a parameter the path comes from the table's name. The
// seven characters of "damaged" give code 1 here, whereas a file that short would load as empty. A
// parameter of another storage's type surfaces as bad_any_cast.
TEST_F(LocalStorageTest, ResourcesAreFoundByTheirPathUpToTheFirstDot) {
    const TemporaryFolder assets;
    files->Replace(assets.Get() / "Data/Good.json", PLAIN);
    files->Replace(assets.Get() / "ZefDB/zdb_items.json", "damaged");
    info.assetFolder = assets.Get();
    Launch();

    Items table("items");
    ResourceStorage& storage = ResourceStorage::GetInstance();
    EXPECT_EQ(Load(table, storage, ResourceStorageParameter{"Data/Good.v2.xml"}).Path, "Data/Good.v2.xml");
    EXPECT_EQ(RowsOf(table), "1é");
    EXPECT_EQ(Await(table.LoadAsync(ResourceStorageParameter{"Data/Missing.xml"})).Code, 0);
    EXPECT_EQ(RowsOf(table), "");
    EXPECT_EQ(Load(table, storage).Code, 1);
    EXPECT_THROW(Await(table.LoadAsync(FileStorageParameter{})), std::bad_any_cast);
}

struct Authored : ScriptableRecordContainer {
    void ApplyInspectorValue() override { ++applyCount; }

    int applyCount = 0;
};

// The table takes the asset's own record objects, not copies, and loading adds to the rows. The
// second load reaches the null entry only after adding the first record again, so the table holds
// that record twice and its inspector value was applied twice.
TEST_F(LocalStorageTest, DataAssetsHandOverTheirOwnRecords) {
    const auto asset = std::make_shared<ScriptableDataBase<Authored>>();
    asset->List = {std::make_shared<Authored>()};
    Resources::RegisterAsset("Authored", asset);
    ScriptableStorage& storage = ScriptableStorage::Instance();
    const ScriptableStorageParameter parameter{"Authored"};

    TableContainer<Authored> table("authored");
    Items otherType("items");
    EXPECT_EQ(Load(table, storage).Code, 1);
    EXPECT_EQ(Load(table, storage, ScriptableStorageParameter{"Missing"}).Code, 2);
    EXPECT_EQ(Load(otherType, storage, parameter).Code, 2);
    EXPECT_EQ(Load(table, storage, parameter).Code, 0);
    asset->List.push_back(nullptr);
    EXPECT_THROW(Load(table, storage, parameter), std::logic_error);
    EXPECT_THAT(std::vector(table.begin(), table.end()), testing::ElementsAre(asset->List[0], asset->List[0]));
    EXPECT_EQ(table[0]->applyCount, 2);
    EXPECT_THROW(table.Save(), NotImplemented);
}

} // namespace
} // namespace Kelmo
