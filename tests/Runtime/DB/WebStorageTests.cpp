#include "Runtime/DB/Storage/AES256.h"
#include "Runtime/DB/Storage/Cipher.h"
#include "Runtime/DB/Storage/FileStorageUtil.h"
#include "Runtime/DB/Storage/SyncStorage.h"
#include "Runtime/DB/Storage/Web/WebStorage.h"
#include "Runtime/DB/TableTest.h"
#include "Support/TestServer.h"

namespace Kelmo {
namespace {

using namespace std::chrono_literals;
using enum CachingLevel;

constexpr const char* KEY = "0123456789abcdef0123456789abcdef";
const std::string LONG_RECORD = fmt::format("{:101}", R"({"NO":7})");

class WebStorageTest : public TableTest {
protected:
    static WebStorage& Web() { return WebStorage::Instance(); }

    /// A request that a server of its own answers with that text.
    WebParam Answered(std::string body, WebStorageParameter param = {}) {
        param.Url = server.emplace(TestServer::Reply{std::move(body)}).Url("/api");
        return std::make_shared<WebStorageParameter>(std::move(param));
    }

    std::string SentForm() const { return server->Requests().at(0).fields.at("data"); }

    /// Which cache answered, and the record's number or -1.
    std::pair<CachingLevel, int> Fetch(const WebParam& param) {
        const auto [level, record] = Await(Web().GetRecordWithCachingTypeAsync<Item>(param));
        return {level, record ? record->No.AsInt() : -1};
    }

    static void SetHeader(Items& table, std::string_view key, std::string_view text) {
        table.Header().SetItem(key, std::make_shared<StringVariable>(text));
    }

    Path CacheFile() const { return info.dataFolder / "webcache/id.txt"; }

    std::optional<TestServer> server;
};

TEST_F(WebStorageTest, TablesLoadByPostOrGet) {
    Items table("items");
    const WebParam param = Answered(R"({"data":[{"NO":1,"VN":"a"}]})", {.Param = {{"q", "a &b"}, {"r", "2"}}});
    EXPECT_EQ(Load(table, Web(), param).Code, 0);
    EXPECT_EQ(SentForm(), R"({"primaryKey":"","q":"a &b","r":"2"})");

    param->RequestConvertor = [](const std::string& text) { return ReplaceAll(text, "1", "5"); };
    EXPECT_EQ(Await(table.LoadAsync(param)).Code, 0);
    EXPECT_EQ(RowsOf(table), "5a");
    EXPECT_EQ(server->Requests().at(1).method, "GET");
    EXPECT_EQ(server->Requests().at(1).fields, (std::map<std::string, std::string>{{"q", "a &b"}, {"r", "2"}}));

    EXPECT_EQ(Load(table, Web(), WebStorageParameter{.Url = TestServer::DEAD_URL}).Code, 1);
    EXPECT_EQ(Load(table, Web(), WebStorageParameter{.ShouldEncrypt = true, .EncryptKey = KEY}).Code, 4);
}

TEST_F(WebStorageTest, AnEncryptedRecordGetsTheServersOwnAnswer) {
    const std::tuple<std::string, int, bool> cases[] = {
        {AES256::Encrypt(R"({"result":0,"backupId":"X"})", KEY), 0, true},
        {AES256::Encrypt(R"({"result":17})", KEY), 17, true},
        {AES256::Encrypt(R"({"result":0,"backupId":"X)", KEY), 1, false},
        {R"({"result":0})", 4, false},
    };
    const auto record = std::make_shared<Item>(1, "a");
    for (const auto& [body, code, hasReply] : cases) {
        const WebParam param = Answered(body, {.ShouldEncrypt = true, .EncryptKey = KEY, .Param = {{"app", "k"}}});
        const auto [result, reply] = Await(Web().SendRecordAsync(record, param));
        EXPECT_EQ(result.Code, code);
        EXPECT_EQ(reply != nullptr, hasReply);
        EXPECT_EQ(AES256::Decrypt(SentForm(), KEY), R"({"data":{"NO":1,"VN":"a"},"app":"k"})");
        EXPECT_EQ(ResultOf([&](auto done) { Web().SendRecord(record, param, done); }).Code, code);
    }
    EXPECT_THROW(Web().SendRecord(record, Answered("", {.ShouldEncrypt = true}), {}), Cipher::Error);
}

TEST_F(WebStorageTest, RowsChangeOnlyAsTheServerConfirms) {
    Items table("items");
    SetHeader(table, HeaderKey::PrimaryKey, "VN");
    int saves = 0;
    table.OnSave.Add([&] { ++saves; });
    const auto answer = [&](const char* body) { return Answered(body, {.TargetKey = "VN"}); };
    const std::vector<WebStorage::Record> two{std::make_shared<Item>(2), std::make_shared<Item>(3, "own")};
    const auto sendOne = [&](const char* body) {
        return ResultOf([&](auto done) { Web().SendRecord(table, std::make_shared<Item>(1), answer(body), done); })
            .Code;
    };
    const auto sendTwo = [&](const char* body) {
        return ResultOf([&](auto done) { Web().SendRecords(table, two, answer(body), done); }).Code;
    };
    const auto deleteTwo = [&](const char* body) {
        return ResultOf([&](auto done) { Web().DeleteRecords(table, two, answer(body), done); }).Code;
    };

    EXPECT_EQ(sendOne(R"({"result":9,"VN":"a"})"), 3);
    EXPECT_EQ(sendOne(R"({"result":0,"VN":"a"})"), 0);
    EXPECT_EQ(SentForm(), R"({"data":{"NO":1,"VN":""},"VN":"","primaryKey":"VN"})");

    EXPECT_EQ(sendTwo(R"({"result":0,"VN":["short"]})"), 1);
    EXPECT_EQ(sendTwo(R"({"result":9})"), 3);
    EXPECT_EQ(RowsOf(table), "1a");
    EXPECT_EQ(sendTwo(R"({"result":0,"VN":["b","c"]})"), 0);
    EXPECT_EQ(RowsOf(table), "1a 2b 3own");

    EXPECT_EQ(deleteTwo(R"({"result":0,"VN":["own",)"), 1);
    EXPECT_EQ(deleteTwo(R"({"result":0,"VN":["unknown","b"]})"), 0);
    EXPECT_EQ(SentForm(), R"({"data":["b","own"],"primaryKey":"VN"})");
    EXPECT_EQ(RowsOf(table), "1a 3own");
    EXPECT_EQ(saves, 3);
}

TEST_F(WebStorageTest, CachesAnswerWhileFreshAndWhenTheServerCannot) {
    const WebParam param = Answered(LONG_RECORD, {.CachingLevel = FileAndMemory, .CacheId = "id", .CacheTime = 60});
    EXPECT_EQ(Fetch(param), std::pair(None, 7));
    EXPECT_EQ(Fetch(param), std::pair(Memory, 7));
    Launch();
    EXPECT_EQ(Fetch(param), std::pair(File, 7));
    EXPECT_EQ(server->Requests().size(), 1u);

    host.clock->start += 1min;
    EXPECT_EQ(Web().GetRecordOnCache<Item>(param).second, nullptr);
    EXPECT_EQ(Web().GetRecordOnMemoryCache<Item>(*param)->ToString(), R"({"NO":7,"VN":""})");
    param->Url = server.emplace(TestServer::Reply{.stalls = true}).Url();
    param->ForcedCacheWebTimeout = 1;
    EXPECT_EQ(Fetch(param), std::pair(File, 7));

    EXPECT_EQ(Fetch(Answered(R"({"result":1})", *param)), std::pair(None, -1));
    EXPECT_FALSE(files->Exists(CacheFile()));
    EXPECT_EQ(Web().GetRecordOnMemoryCache<Item>(*param), nullptr);
}

TEST_F(WebStorageTest, APackagedTextIsTheLastResort) {
    const TemporaryFolder assets;
    files->Replace(assets.Get() / "Cached/id.txt", "12345\n" + LONG_RECORD);
    info.assetFolder = assets.Get();
    Launch();
    const auto param = std::make_shared<WebStorageParameter>(WebStorageParameter{
        .Url = TestServer::DEAD_URL, .ResourceCacheDirectoryPath = "Cached", .CachingLevel = All, .CacheId = "id"});
    EXPECT_EQ(Fetch(param), std::pair(Resource, 7));
    EXPECT_FALSE(param->Uses(File) || files->Exists(CacheFile()));

    param->ResourceCacheEnableBeforeWeb = true;
    EXPECT_EQ(Fetch(Answered(R"({"NO":8})", *param)), std::pair(Resource, 7));
}

TEST_F(WebStorageTest, CacheFilesStayInTheirFolderAndMayBeDamaged) {
    Web().AddCacheToFile("id", LONG_RECORD.substr(0, 100));
    EXPECT_FALSE(files->Exists(CacheFile()));
    files->Replace(CacheFile(), "no number\n" + LONG_RECORD);
    const WebParam damaged = Answered(R"({"NO":8})", {.CachingLevel = File, .CacheId = "id", .CacheTime = 60});
    EXPECT_EQ(Fetch(damaged), std::pair(None, 8));

    const Path outside = info.dataFolder / "outside.txt";
    const std::string content = "99999999999\n" + LONG_RECORD;
    files->Replace(outside, content);
    for (const std::string& id : {std::string("../outside"), (info.dataFolder / "outside").string()}) {
        const auto param = Answered(fmt::format("{:200}", R"({"result":1})"), {.CachingLevel = File, .CacheId = id});
        EXPECT_EQ(Fetch(param), std::pair(None, -1));
        EXPECT_EQ(files->Read(outside), content);
    }
    Web().RemoveCacheAll();
    EXPECT_FALSE(files->Exists(CacheFile().parent_path()));
}

TEST_F(WebStorageTest, ASynchronisedTableIsReadFromItsFileAndThenFromTheServer) {
    using Target = SyncStorageParameter::SyncTarget;
    Items table("items");
    SetHeader(table, SyncStorage::LOAD_URL_KEY, Answered(R"({"data":[{"NO":2,"VN":"web"}]})")->Url);
    SetHeader(table, SyncStorage::ENCRYPT_KEY, "abc");
    table.SetStorage(SyncStorage::GetInstance());
    table.Emplace(1, "file");
    Save(table);
    EXPECT_EQ(FileStorageUtil::ReadAndDecrypt(FileOf("items"), "abc"), table.ToString());

    const auto load = [&](Target target) {
        table.Clear();
        const Result result = Load(table, SyncStorage::GetInstance(), SyncStorageParameter{target});
        return result.IsSuccess() ? RowsOf(table) : result.ToString();
    };
    EXPECT_EQ(load(Target::FileStorageOnly), "1file");
    EXPECT_EQ(load(Target::WebStorageOnly), "2web");
    EXPECT_EQ(load(Target::All), "1file 2web");
    table.Header().Remove(SyncStorage::ENCRYPT_KEY);
    EXPECT_EQ(load(Target::All), "Code:1, Message : FailedConvertJson");
    EXPECT_EQ(server->Requests().size(), 2u);
}

TEST_F(WebStorageTest, OverlappingPullsEachHearTheirOwnResult) {
    const TestServer broken(TestServer::Reply{.status = 500});
    std::deque<Items> tables;
    std::map<std::string, std::string> heard;
    for (const std::string& url : {Answered(R"({"data":[]})")->Url, broken.Url(), std::string(TestServer::DEAD_URL)}) {
        SetHeader(tables.emplace_back("items"), SyncStorage::LOAD_URL_KEY, url);
        SyncStorage::Instance().Pull(tables.back(),
                                     [&heard, url](const Result& result) { heard[url] = result.Message; });
    }
    RunUntil([&] { return heard.size() == tables.size(); });
    EXPECT_EQ(heard.at(server->Url("/api")), "");
    EXPECT_EQ(heard.at(broken.Url()), "ProtocolError");
    EXPECT_EQ(heard.at(TestServer::DEAD_URL), "ConnectionError");

    SyncStorage::Instance().Pull(tables.emplace_back("no address"), {});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not found Header syncstorageLoadURL")));
}

} // namespace
} // namespace Kelmo
