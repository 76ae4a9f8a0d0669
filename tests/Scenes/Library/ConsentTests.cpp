/*
 * Follows a player's privacy choices from the consent popup to an ads source, the cloud events and
 * the next launch. Launch registers a ListeningSource before it initializes the popup, so the
 * source records the consent passed on at startup. Open and Press then play the player's part. The
 * region tests count the requests that reach a local server and check how its reply is read.
 */
#include "Runtime/Ads/AdsManager.h"
#include "Runtime/Publishing/ReviewPopupBase.h"
#include "Scenes/Library/ConsentScreen.h"
#include "Scenes/Library/TemplateTest.h"
#include "Support/FakeServices.h"
#include "Support/TestServer.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;
using ZefUtil::Disabled::GdprPopup;

/// Any source of ads will do as its base.
struct ListeningSource : ReviewPopupBase {
    std::string TermsURL() const override { return "https://ads.test/terms"; }
    void SetUserConsent(bool isEnabled) override { hasConsent = isEnabled; }

    // Empty until consent is passed on, so a source that was not told differs from one that was
    // refused.
    std::optional<bool> hasConsent;
};

struct Consent : TemplateTest {
    void Launch() {
        // The setting is in place before the app restarts and the popup is built.
        settings.values["house_ads.privacy_url"] = "https://maker.test/privacy";
        Relaunch();
        Show([&](Node canvas) {
            source = Make<ListeningSource>(canvas, "Source");
            AdsManager::Instance().AddAdsPlatform(source);
            popup = BuildConsentScreen(canvas);
        });
        popup->Initialize();
    }

    void Open() { UIFlow::Instance().SetBase(popup, OpenMode::Overlap); }

    void Press(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            // A second passes before each tap, so that the layer opened by the previous one is
            // there to be hit.
            RunSeconds(1);
            TapOn(button);
        }
    }

    Ref<ListeningSource> source;
    Ref<GdprPopup> popup;
};

TEST_F(Consent, ARefusalIsWarnedOfPassedOnAndKeptForTheNextLaunch) {
    Launch();
    // Before the player has answered, the source is told that consent is given.
    EXPECT_EQ(source->hasConsent, true);
    EXPECT_TRUE(popup->ShouldOpen(false));
    const auto& cloud = Install<FakeEngineCloud>(&Services::cloud);
    int closes = 0;
    popup->SubscribeOnClose([&] { ++closes; });

    Open();
    EXPECT_FALSE(popup->ShouldOpen(false));
    Press({"OpenHow", "OpenOption", "OpenTerms", "adsSettingButton", "CheckSetting"});
    // OpenTerms leads to the address from the settings, not to the TermsURL of the source.
    EXPECT_THAT(host.system->openedUrls, ElementsAre("https://maker.test/privacy"));
    EXPECT_TRUE(popup->warningLayer->IsActiveInHierarchy());
    // The refusal has already reached the source while the warning is still showing. ApplySetting
    // then closes the popup.
    EXPECT_EQ(source->hasConsent, false);
    Press({"ApplySetting"});
    EXPECT_FALSE(popup->Object().IsActive());
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(cloud.Names(), ElementsAre("GdprPopupOpen", "GdprPopupClose"));
    // The refused ads are reported as 2, the untouched analytics as 1.
    EXPECT_EQ(cloud.DataOf("GdprPopupClose"), (EventData{{"analytics", 1}, {"ads", 2}, {"session", 1}}));

    Launch();
    EXPECT_FALSE(popup->ShouldOpen(false));
    EXPECT_EQ(source->hasConsent, false);
    EXPECT_FALSE(popup->adsSettingButton->IsSelect.AsBool());
    Open();
    Press({"AgreeAll"});
    Launch();
    EXPECT_EQ(source->hasConsent, true);
    EXPECT_FALSE(HasLogged("[Translate] Not support"));
}

TEST_F(Consent, TheRegionIsAskedForOnceAndOnlyUntilThePlayerHasAnswered) {
    const TestServer server(TestServer::Reply{.body = R"({"is_request_in_eea_or_unknown":true})"});
    settings.values["privacy.region_url"] = server.Url();
    Launch();
    // With true as its argument ShouldOpen depends on the region, which is not known before the
    // server has replied.
    EXPECT_FALSE(popup->ShouldOpen(true));
    // Both loaders are called in a row, yet the count of requests below must stay at one.
    GdprPopup::LoadGDPRArea();
    GdprPopup::LoadGdprArea();
    RunUntil([&] { return popup->ShouldOpen(true); });
    Open();
    // Nothing was refused this time, so CheckSetting closes the popup without the step through the
    // warning.
    Press({"OpenHow", "OpenOption", "CheckSetting"});
    EXPECT_FALSE(popup->Object().IsActive());

    Launch();
    GdprPopup::LoadGdprArea();
    RunSeconds(1);
    // No Show follows this Relaunch, and Show is what loads the TableService. The errors taken at
    // the end are about that.
    Relaunch();
    GdprPopup::LoadGDPRArea();
    RunSeconds(1);
    EXPECT_EQ(server.Requests().size(), 1U);

    Relaunch();
    GdprPopup::LoadGdprArea();
    RunUntil(GdprPopup::IsGDPRArea);
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Not load tableservice")));
}

TEST(ConsentRegion, OnlyAPlainFalseIsOutsideIt) {
    // The key is left open so that each reply can end in its own way. Spaces and a line break
    // before false are accepted, but a reply that is cut off, a quoted "false" or a missing key
    // counts as inside the region.
    const std::string key = R"({"is_request_in_eea_or_unknown":)";
    EXPECT_FALSE(GdprPopup::ParseIsGDPRArea(key + " \n false}"));
    for (const std::string& reply : {key + "true}", key, key + R"("false"})", std::string(R"({"other":false})")}) {
        EXPECT_TRUE(GdprPopup::ParseIsGDPRArea(reply)) << reply;
    }
}

} // namespace
} // namespace Kelmo
