#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Publishing/PublishingUtil.h"
#include "Support/AppTest.h"
#include "Support/FakeServices.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;

struct ScriptedReview : IReviewService {
    struct Flow : IReviewFlow {
        Task<Error> Request() override { return ReadyTask(requestError); }
        Task<Error> Launch() override { return ReadyTask(launchError); }

        Error requestError;
        Error launchError;
    };

    std::unique_ptr<IReviewFlow> CreateFlow() override { return std::make_unique<Flow>(flow); }

    Flow flow;
};

class PublishingUtilTest : public AppTest {
protected:
    PublishingUtilTest() {
        settings.values["store.url"] = "market://details?id=";
        Relaunch();
        Await(TableService::LoadAsync());
    }
};

TEST_F(PublishingUtilTest, EveryFailureOfTheReviewFlowOpensTheStore) {
    const auto& cloud = Install<FakeEngineCloud>(&Services::cloud);
    const auto expectOutcome = [&](const char* result, size_t storeVisits) {
        PublishingUtil::OpenReview("org.game", "");
        EXPECT_EQ(cloud.DataOf("GoogleInappReview"), (EventData{{"Result", result}}));
        EXPECT_EQ(
            std::exchange(host.system->openedUrls, {}),
            std::vector<std::string>(
                storeVisits, "market://details?id=org.game&referrer=utm_source%3Dsorvid%26utm_campaign%3Dreview"));
    };
    expectOutcome("Exception1", 1);
    auto& flow = Install<ScriptedReview>(&Services::review).flow;
    expectOutcome("Complete", 0);
    flow.launchError = "Busy";
    expectOutcome("Exception3", 1);
    flow.requestError = "Offline";
    expectOutcome("Exception2", 1);
}

TEST_F(PublishingUtilTest, AReviewIsDueEverySoManyOccasionsUntilOneWasWritten) {
    std::vector<bool> answers;
    for (const bool counting : {true, true, false, true, true}) {
        answers.push_back(PublishingUtil::IsReviewTime(3, counting));
    }
    EXPECT_THAT(answers, ElementsAre(false, false, true, true, false));
    EXPECT_FALSE(PublishingUtil::IsReviewTime(0, false));
    EXPECT_TRUE(PublishingUtil::IsReviewTime(-1, false));

    PublishingUtil::OpenReview("org.game", "");
    Relaunch();
    Await(TableService::LoadAsync());
    EXPECT_FALSE(PublishingUtil::IsReviewTime(-1, false));
}

} // namespace
} // namespace Kelmo
