#include "Runtime/DB/Core/TableService.h"
#include "Runtime/DB/Variable/Scalars.h"
#include "Runtime/Publishing/FirebaseUtil.h"
#include "Support/AppTest.h"
#include "Support/FakeServices.h"
#include "Support/TestServer.h"

namespace Kelmo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Reply = TestServer::Reply;

struct Tuning : RecordContainer {
    Tuning() { AddManagedColumns({{"ab_group", group}, {"is_on", isOn}, {"price", price}, {"rate", rate}}); }

    StringVariable group{"None"};
    BoolVariable isOn{true};
    EncryptedIntVariable price{20};
    FloatVariable rate{0.1f};
};

class FirebaseUtilTest : public AppTest {
protected:
    /// A new launch, up to where the platform is about to be started.
    void Launch(const std::string& source = "") {
        settings.values["remote_config.source"] = source;
        Relaunch();
        platform = &Install<FakeAppPlatform>(&Services::platform);
        cloud = &Install<FakeEngineCloud>(&Services::cloud);
        tuning = std::make_unique<Tuning>();
        Await(TableService::LoadAsync());
    }

    Result Start() {
        const double before = host.clock->Now();
        const Result result = Await(FirebaseUtil::InitFirebaseAsync(*tuning, 3));
        secondsTaken = host.clock->Now() - before;
        return result;
    }

    std::string FileWith(std::string_view json) {
        const Path file = dataFolder.Get() / "source.json";
        files->Replace(file, json);
        return file;
    }

    FakeAppPlatform* platform = nullptr;
    FakeEngineCloud* cloud = nullptr;
    std::unique_ptr<Tuning> tuning;
    double secondsTaken = 0;
};

TEST_F(FirebaseUtilTest, WithNoSourceTheStartWaitsForNothingAndKeepsTheDefaults) {
    Launch();
    int notifications = 0;
    tuning->rate.Subscribe([&] { ++notifications; });
    EXPECT_TRUE(Start().IsSuccess());
    EXPECT_EQ(secondsTaken, 0);
    EXPECT_EQ(tuning->ToString(), Tuning().ToString());
    EXPECT_EQ(notifications, 1);
    EXPECT_THAT(platform->Names(), ElementsAre("DoneCheckAndFixDependencies", "FirebaseInitOnInstall",
                                               "DoneFetchAndActivateAsync", "InstallConstantOn"));
    EXPECT_EQ(platform->userId, TableService::UserId());
    EXPECT_EQ(platform->crashKeys["SetupDate"], "240315");
    EXPECT_EQ(platform->crashKeys["KeyState"], "DefaultValue");

    Log::Warning("careful");
    EXPECT_EQ(platform->crashLog.back(), "careful\n[stack]\n[type]Warning");
}

TEST_F(FirebaseUtilTest, RemoteValuesAreWrittenBackExceptTheEmptyAndTheUnreadable) {
    const TestServer server(Reply{R"({"is_on": "perhaps", "price": 15, "rate": 0.25, "ab_group": "", "other": 1})"});
    Launch(server.Url());
    EXPECT_TRUE(Start().IsSuccess());
    EXPECT_EQ(tuning->price.AsInt(), 15);
    EXPECT_EQ(tuning->rate.AsFloat(), 0.25f);
    EXPECT_EQ(tuning->group.AsString(), "None");
    EXPECT_TRUE(tuning->isOn.AsBool());
    EXPECT_THAT(TakeErrors(), Contains("[Firebase] remote config updateConstant error is_on"));
}

TEST_F(FirebaseUtilTest, ABadSourceLeavesTheLastGoodValuesInForce) {
    Launch(FileWith(R"({"price": 15})"));
    Start();

    const TestServer notJson(Reply{"<html>"});
    const TestServer list(Reply{"[1]"});
    const TestServer nested(Reply{R"({"price": 1, "rate": {}})"});
    const TestServer broken(Reply{R"({"price": 1})", 500});
    for (const std::string& source : {notJson.Url(), list.Url(), nested.Url(), broken.Url(),
                                      std::string(TestServer::DEAD_URL), std::string("/missing.json")}) {
        SCOPED_TRACE(source);
        Launch(source);
        EXPECT_TRUE(Start().IsSuccess());
        EXPECT_EQ(tuning->price.AsInt(), 15);
        EXPECT_THAT(cloud->Names(),
                    ElementsAre("DoneCheckAndFixDependencies", "FirebaseFetchRemoteConfigRetry",
                                "FirebaseFetchRemoteConfigRetry", "FirebaseFetchRemoteConfigRetry",
                                "FirebaseFetchRemoteConfigFail", "FetchAsyncError", "UpdateConstantOn"));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("after all retries")));
    }

    Launch();
    Start();
    EXPECT_EQ(tuning->price.AsInt(), 20);
}

TEST_F(FirebaseUtilTest, AnUnavailablePlatformIsTriedThreeTimesWithGrowingWaits) {
    Launch(FileWith(R"({"price": 15})"));
    platform->check = [] { return DependencyStatus::UnavailableMissing; };
    EXPECT_EQ(Start().Code, 1);
    EXPECT_NEAR(secondsTaken, 1 + 1.5 + 2.25, 0.05);
    EXPECT_EQ(tuning->price.AsInt(), 20);
    EXPECT_THAT(cloud->Names(), ElementsAre("FirebaseNotAvailable", "FirebaseInitError"));
    EXPECT_THAT(platform->events, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains("Firebase Not Available UnavailableMissing isSetup = True"));
}

TEST_F(FirebaseUtilTest, ACheckThatThrowsIsTriedAgain) {
    Launch();
    platform->check = [calls = 0]() mutable {
        return ++calls < 3 ? throw std::runtime_error("busy") : DependencyStatus::Available;
    };
    EXPECT_TRUE(Start().IsSuccess());
    EXPECT_NEAR(secondsTaken, 2, 0.05);
    EXPECT_THAT(cloud->DataOf("DoneCheckAndFixDependencies"), Contains(EventParameter{"retryCount", 2}));
    EXPECT_THAT(TakeErrors(), Contains("Firebase initialization failed: busy"));
}

TEST_F(FirebaseUtilTest, TheGroupIsReportedOnce) {
    for (const auto& [group, reportingCall, isLastGroup] :
         {std::tuple{"B", 1, true}, {"Default", 1, false}, {"None", 4, false}}) {
        Launch(FileWith(fmt::format(R"({{"ab_group": "{}"}})", group)));
        FirebaseUtil::SendABTestEvent();
        Start();
        for (int call = 1; call <= 5; ++call) {
            FirebaseUtil::SendABTestEvent();
            EXPECT_EQ(std::ranges::count(cloud->Names(), "ABGroup"), call >= reportingCall) << group << call;
        }
        EXPECT_EQ(platform->crashKeys["ABGroup"], group);
        EXPECT_EQ(platform->crashKeys.contains("LastABGroup"), isLastGroup);
    }
}

TEST(VersionNumber, WeighsTheFirstThreeParts) {
    for (const auto& [text, number] :
         {std::pair{"1.10.2", 11002}, {"2.5", 20500}, {"7", 70000}, {"1.2.3.x", 10203}, {"x.1", 0}, {"", 0}}) {
        EXPECT_EQ(FirebaseUtil::GetVersionNumber(text), number) << text;
    }
}

} // namespace
} // namespace Kelmo
