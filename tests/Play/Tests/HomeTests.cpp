/*
 * Follows the game from its start screen to the first picture, the museum or a saved game, and
 * works the menu bar and the settings page. Many tests relaunch, because the start screen decides
 * anew from the saves each time and choices must survive there. Others act while something is
 * still under way, such as the routing or the slide of the menu bar, and check that it ends well.
 */
#include "Engine/UI/Button.h"
#include "Play/Tests/PurseTest.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/UI/Home/AttendanceManager.h"
#include "Scripts/UI/Home/MenuBarController.h"

namespace Kelmo {
namespace {

using Home = PurseTest;
using SettingsPage = PurseTest;

TEST_F(Home, RoutesToTheFirstPictureThenToTheMuseumAndToASavedGameBeforeThat) {
    Launch();
    EXPECT_EQ(Sight::ScreenName(), "GameManager");
    EXPECT_TRUE(host.system->isKeptAwake);
    EXPECT_EQ(Saved(), (Purse{.hints = 2}));
    EXPECT_FALSE(AttendanceManager::Instance().Attendance());

    // The first picture was never finished, yet the second launch goes to the museum and does not
    // give the two hints again.
    Launch();
    EXPECT_EQ(Sight::ScreenName(), "StageController");
    EXPECT_EQ(Held(), (Purse{.hints = 2}));

    GiveGame(2, 1, 3);
    Launch();
    EXPECT_EQ(Sight::ScreenName(), "GameManager");
}

TEST_F(Home, ShowsNoButtonAtTheStart) {
    StartGame(FirstScreen::Game);
    // Stops as soon as the start screen is current, before it has moved on to another one.
    RunUntil([] { return Sight::ScreenName() == "HomeController"; });
    EXPECT_THAT(Sight::Live<Button>(), testing::IsEmpty());
}

TEST_F(Home, TakesNoTapUntilItHasRouted) {
    LaunchWith({});
    TapTo("MoveToShop", "ShopController");
    player.Back();
    // Going back from the shop passes through the start screen, which then routes to the museum
    // again.
    ASSERT_EQ(Sight::ScreenName(), "HomeController");
    // Tapped by its place on the screen, so the touch is made whether or not the button accepts
    // it.
    Tap(Sight::ScreenRect(*Sight::Live<MenuBarController>().at(0)->settingButton).Center());
    EXPECT_EQ(Sight::ScreenName(), "HomeController");
    player.WaitForScreen("StageController");
}

TEST_F(Home, MenuMarkerFollowsTheScreenAndTheBadgeTheTickets) {
    LaunchWith({.tickets = 1, .vipTickets = 2});
    const MenuBarController& menu = *Sight::Live<MenuBarController>().at(0);
    const auto isMarked = [&](const Ref<SceneObject>& button) {
        return button->ContainsWorldPoint(menu.backFocus->WorldPosition());
    };
    // The badge adds both kinds of ticket: 1 and 2 make 3.
    EXPECT_EQ(menu.visitorCountText->GetText(), "3");

    TapTo("OpenSettingPopup", "SettingPopup");
    EXPECT_TRUE(isMarked(menu.settingButton));
    // This button and the one for all pictures both lead to StageController, so only the marker
    // tells the two apart.
    TapTo("LoadSpeicalStage", "StageController");
    EXPECT_TRUE(isMarked(menu.speicalStageButton));
    TapTo("MoveToVisitorCollection", "VisitorCollectionController");
    EXPECT_TRUE(isMarked(menu.visitorCollectionButton));
    BackTo("StageController");
    EXPECT_TRUE(isMarked(menu.allStageButton));
}

TEST_F(Home, MenuBarComesBackWhenShownWhileItSlidesAway) {
    LaunchWith({});
    MenuBarController& menu = *Sight::Live<MenuBarController>().at(0);
    menu.Hide();
    // Short enough to catch the bar in the middle of its slide. A late end of the hiding must not
    // switch it off after Show.
    RunSeconds(0.1);
    menu.Show();
    RunSeconds(1);
    EXPECT_TRUE(menu.IsLive());
    EXPECT_EQ(menu.rectTransform->AnchoredPosition().y, 0);
}

TEST_F(SettingsPage, ChoicesTakeEffectAndAreShownAgainAfterARelaunch) {
    LaunchWith({});
    TapTo("OpenSettingPopup", "SettingPopup");
    for (const char* button : {"bgmCheckButton", "Numbers", "Show"}) {
        player.Tap(button);
    }
    EXPECT_FALSE(host.audio->IsPlaying("music"));

    Launch();
    // These values were read from the saves by the new launch.
    const PrefsService& prefs = PrefsService::Instance();
    EXPECT_TRUE(prefs.IsBgmOff->AsBool() && prefs.IsNumberTypeOnBack->AsBool());
    EXPECT_FALSE(prefs.IsSoundOff->AsBool());
    TapTo("OpenSettingPopup", "SettingPopup");
    player.Tap("bgmCheckButton");
    player.Tap("Letters");
    EXPECT_TRUE(host.audio->IsPlaying("music"));
    EXPECT_FALSE(prefs.IsNumberTypeOnBack->AsBool());
    // Going back to letters changes only the kind of sign, not whether signs are shown.
    EXPECT_TRUE(prefs.IsVisibleCharacterOnBlock->AsBool());
}

TEST_F(SettingsPage, OffersOnlyTheLinksThatHaveAnAddress) {
    settings.values["store.site_url"] = std::string("https://maker.example");
    settings.values["store.url"] = std::string();
    LaunchWith({});
    TapTo("OpenSettingPopup", "SettingPopup");
    EXPECT_FALSE(Player::CanTap("OnClickedSorvid") || Player::CanTap("EsterEgg"));
    player.Tap("OpenTermOfUse");
    // The page's name is joined to the configured address with a slash, which the address itself
    // does not end in.
    EXPECT_THAT(host.system->openedUrls, testing::ElementsAre("https://maker.example/term_en.html"));
}

TEST_F(SettingsPage, QuitsOnlyAfterAsking) {
    LaunchWith({});
    TapTo("OpenSettingPopup", "SettingPopup");
    TapTo("OnClickedExitGameButton", "ExitPopup");
    // The back key calls the quitting off, and the popup must open again afterwards.
    BackTo("SettingPopup");
    TapTo("OnClickedExitGameButton", "ExitPopup");
    EXPECT_TRUE(app->IsRunning());
    player.Tap("OnClickedYes");
    EXPECT_FALSE(app->IsRunning());
}

} // namespace
} // namespace Kelmo
