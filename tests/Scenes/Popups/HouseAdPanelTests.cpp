/*
 * Puts the house-ad panel on a bare canvas and drives it through countdown, random choice and
 * forced order. Build writes the app rows and the store address into the settings before it
 * relaunches and loads the tables, since the panel is made from what they hold. The tests then
 * work on the one panel kept in the fixture.
 */
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/UIFlow/UIFlow.h"
#include "Scenes/Kit/Theme.h"
#include "Scenes/Popups/HouseAdPanel.h"
#include "Support/AppTest.h"

#include <set>

namespace Kelmo {
namespace {

class HouseAdPanelTest : public AppTest {
protected:
    void Build(std::vector<std::string> apps) {
        settings.values["house_ads.apps"] = std::move(apps);
        settings.values["store.url"] = std::string("https://store.test/?id=");
        // A row with id=own therefore stands for this game itself.
        info.identifier = "own";
        Relaunch();
        Await(TableService::LoadAsync());
        // The canvas stays hidden while the panel is put together, so nothing under it is active
        // before the whole panel exists.
        const Node canvas = Node(SceneObject::Create("Canvas")).Size(Theme::REFERENCE_SIZE).Hidden();
        panel = BuildHouseAdPanel(canvas);
        canvas->SetActive(true);
    }

    std::string ShownTitle() const { return panel->title->GetText(); }

    Ref<LocalAdsController> panel;
};

TEST_F(HouseAdPanelTest, WithoutACandidateItShowsTheGameAndClosesOnlyAfterItsCountdown) {
    Build({"id=own"});
    int backCount = 0;
    std::vector<AdsResult> results;
    UIFlow::Instance().SetBackKeyAction([&] { ++backCount; });
    panel->Setup(1, 5, 1, 3);
    panel->ShowRewardBased({}, [&](AdsResult result) { results.push_back(result); });
    EXPECT_TRUE(panel->ownView->IsActiveInHierarchy());
    EXPECT_FALSE(panel->downloadText->IsLive());

    // This press comes during the countdown and must neither close the panel nor reach the back
    // action: at the end there is one result and one back call, from the second press.
    PressKey(KeyCode::Escape);
    for (const std::string_view count : {"3", "2", "1", "0"}) {
        EXPECT_EQ(panel->closeText->GetText(), count);
        EXPECT_FALSE(panel->closeButton->IsInteractable());
        // A little over a second, so that each round ends past the next tick. The surplus adds up
        // to 0.2 s over four rounds, too little to skip a count.
        RunSeconds(1.05);
    }
    EXPECT_EQ(panel->closeText->GetText(), "X");
    EXPECT_TRUE(panel->closeButton->IsInteractable());

    panel->Close();
    PressKey(KeyCode::Escape);
    EXPECT_THAT(results, testing::ElementsAre(AdsResult::Finished));
    EXPECT_EQ(backCount, 1);
}

TEST_F(HouseAdPanelTest, ItDrawsAmongTheOtherAppsOfTheLanguage) {
    // A and B remain: B's language matches in spite of its capitals. The others are the game
    // itself, a row for Korean alone, one without an id, and two whose button or icon value is no
    // use.
    Build({"id=own; title=Own", "id=a; title=A", "id=b; title=B; languages=Korean, ENGLISH",
           "id=c; title=C; languages=Korean", "title=No id", "id=d; title=D; button=red",
           "id=e; title=E; icon=nowhere"});
    std::set<std::string> shown;
    // If A and B are equally likely, the chance that forty draws miss one of them is 2 in 2^40.
    for (int open = 0; open < 40; ++open) {
        panel->Open(0);
        shown.insert(ShownTitle());
        panel->Close();
    }
    EXPECT_THAT(shown, testing::ElementsAre("A", "B"));
}

TEST_F(HouseAdPanelTest, ForcedOpensGoInOrderAndTheArrowsWrap) {
    Build({"id=own; title=Own", "id=a; title=A; background=2fa39a", "id=b; title=B"});
    panel->Setup(-1, 5, -1, 15);
    panel->SetForcedViewCount(2);
    for (const std::string_view title : {"Own", "A"}) {
        EXPECT_TRUE(panel->IsReadyInterstitial({}));
        panel->Open(0);
        EXPECT_EQ(ShownTitle(), title);
    }
    EXPECT_FALSE(panel->IsReadyInterstitial({}));
    EXPECT_EQ(panel->BackgroundColorTargets[0]->color, Theme::TEAL);

    // From A the arrows go to B and wrap to Own. Prev wraps back to B, so Down has to open B's
    // page.
    panel->Next();
    panel->Next();
    EXPECT_EQ(ShownTitle(), "Own");
    panel->Prev();
    panel->Down();
    EXPECT_THAT(host.system->openedUrls, testing::ElementsAre(testing::HasSubstr("id=b&")));
}

} // namespace
} // namespace Kelmo
