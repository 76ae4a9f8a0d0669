/*
 * Takes the review popup through its answers, its schedule and its use as a source of interstitial
 * ads. Launch restarts the app with a given schedule, and Answer taps through the two questions.
 * Results are read from the cloud event, the opened link and the stored reviewCount. Later
 * launches show whether the popup may ask again.
 */
#include "Runtime/Ads/AdsManager.h"
#include "Runtime/UIFlow/UIFlow.h"
#include "Scenes/Library/ReviewPopup.h"
#include "Scenes/Library/TemplateTest.h"
#include "Support/FakeServices.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Placement { Clear, Restart };
constexpr auto EnumNames(Placement) {
    return NameTable("Clear", "Restart");
}

struct ReviewPopup : TemplateTest {
    void Launch(int firstSession = 1, int term = 1, bool isFast = false) {
        settings.values["store.url"] = "store:";
        settings.values["store.social_url"] = "social:";
        Relaunch();
        Show([&](Node canvas) { popup = BuildReviewPopup(canvas); });
        popup->Setup(firstSession, term, "1234", "org.game", isFast);
    }

    /// 'L' and 'R' stand for the two buttons.
    void Answer(std::string_view taps) {
        for (const char side : taps) {
            RunSeconds(1);
            TapOn(side == 'L' ? "OnClickedLeftButton" : "OnclickedRightButton");
        }
    }

    Ref<ReviewPopupBase> popup;
};

TEST_F(ReviewPopup, EveryAnswerIsReportedAndOnlyLaterLetsItAskAgain) {
    // The first tap chooses between feedback (L) and review (R), the second between closing (L)
    // and going on (R). With isFast a single R already leads to the store.
    const struct {
        const char* taps;
        const char* result;
        std::string link;
        bool asksAgain = false;
        bool isFast = false;
    } cases[] = {{"LL", "Feedback_close"},
                 {"LR", "Feedback", "social:"},
                 {"RL", "Review_close", "", true},
                 {"RR", "Yes", "store:org.game"},
                 {"R", "Yes", "store:org.game", false, true}};
    for (const auto& [taps, result, link, asksAgain, isFast] : cases) {
        SCOPED_TRACE(taps);
        // Every case needs a player without a stored answer, or the previous case would decide
        // whether the popup opens.
        MoveToNewDevice();
        Launch(1, 1, isFast);
        const auto& cloud = Install<FakeEngineCloud>(&Services::cloud);
        popup->Open();
        Answer(taps);
        EXPECT_FALSE(popup->Object().IsActive());
        EXPECT_EQ(cloud.DataOf("ReviewPopup"), (EventData{{"Result", result}}));
        // The exchange also empties the list, so a link from one case cannot pass for the link of
        // the next.
        const auto opened = std::exchange(host.system->openedUrls, {});
        // Only the part before the first '&' is compared, and the empty list is checked first
        // because back() needs an element.
        EXPECT_EQ(opened.empty() ? "" : opened.back().substr(0, opened.back().find('&')), link);
        EXPECT_FALSE(popup->ShouldOpen(false));

        Launch();
        EXPECT_EQ(popup->ShouldOpen(false), asksAgain);
        // Cases that begin with L leave -20 in the table, so "LL" and "LR" give -20, while "RL",
        // "RR" and "R" give 1.
        EXPECT_EQ(TableService::GetProperty("reviewCount")->AsInt(), *taps == 'L' ? -20 : 1);
        Quit();
    }
    EXPECT_FALSE(HasLogged("[Translate] Not support"));
}

TEST_F(ReviewPopup, ItWaitsForItsLaunchAndThenForItsOccasion) {
    // The popup may open from the second launch on, at the third occasion. Calls with true count
    // as occasions: none in launch 1, two in launch 2, and the first in launch 3 is the third. The
    // call with false in between does not count.
    Launch(2, 3);
    EXPECT_FALSE(popup->ShouldOpen(true));
    Launch(2, 3);
    EXPECT_FALSE(popup->ShouldOpen(true));
    EXPECT_FALSE(popup->ShouldOpen(false));
    EXPECT_FALSE(popup->ShouldOpen(true));
    Launch(2, 3);
    EXPECT_TRUE(popup->ShouldOpen(true));
    // The next occasion is the fourth, so the term has to run again.
    EXPECT_FALSE(popup->ShouldOpen(true));
    // A term of 0 must be handled as well, and here it gives no opening.
    Launch(2, 0);
    EXPECT_FALSE(popup->ShouldOpen(true));

    popup->Setup(1, 1, "1234", "", false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[ReviewPopup] Not Setup appid")));
    // After a Setup that logged the missing app id, Open throws instead of showing a popup.
    EXPECT_THROW(popup->Open(), std::logic_error);
    EXPECT_TRUE(popup->ShouldOpen(false));
}

TEST_F(ReviewPopup, ItStandsInForTheInterstitialsOfItsPlacementsAndHoldsTheBackKeyMeanwhile) {
    Launch();
    AdsManager& ads = AdsManager::Instance();
    ads.AddAdsPlatform(popup);
    ads.SetAdsSetting(Placement::Clear, 0);
    ads.SetAdsSetting(Placement::Restart, 0);
    // Restart is set up in the same way but is not in this list, so the popup is not ready for it.
    popup->SetAdsPlacementForShow({Placement::Clear});
    std::vector<std::string> calls;
    popup->OnClose = [&] { calls.emplace_back("close"); };
    UIFlow::Instance().SetBackKeyAction([&] { calls.emplace_back("back"); });

    EXPECT_FALSE(ads.IsReadyInterstitial(Placement::Restart));
    ads.ShowInterstitialIfReady(Placement::Clear, [&](AdsResult result) { calls.emplace_back(EnumToString(result)); });
    // The popup is open, so this key press must not reach the back action. The same key after
    // closing does, which makes "back" the last entry.
    PressKey(KeyCode::Escape);
    Answer("RL");
    RunSeconds(1);
    PressKey(KeyCode::Escape);
    // OnClose runs before the ad result is passed on.
    EXPECT_THAT(calls, ElementsAre("close", "Finished", "back"));
    EXPECT_FALSE(ads.IsReadyInterstitial(Placement::Clear));
}

} // namespace
} // namespace Kelmo
