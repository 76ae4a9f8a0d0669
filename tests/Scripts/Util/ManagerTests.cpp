/*
 * Tries the managers that live on scene objects: the blocker, the sounds, the ads and quit events,
 * and the sprite look-ups. The helpers build each manager with the few components it needs, and
 * ShowAd takes the game through its set-up to an open ad. The fake host outlives a restart, so its
 * record of played sounds spans both runs. Several tests depend on exact frame counts or on a
 * switch being saved before the restart.
 */
#include "Engine/Scene/Time.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/Util/DimmedManager.h"
#include "Scripts/Util/ResourceManager.h"
#include "Scripts/Util/SDKManager.h"
#include "Scripts/Util/SoundManager.h"
#include "Support/FakeServices.h"
#include "Support/GameDataTest.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ManagerTest : public GameDataTest {
protected:
    static DimmedManager& AddBlocker() {
        return SceneObject::Create("blocker").AddComponent<DimmedManager>([](DimmedManager& blocker) {
            blocker.image = blocker.Object().AddComponent<Image>();
            blocker.message = blocker.Object().CreateChild("message").AddComponent<Text>();
        });
    }

    static SoundManager& AddSounds() {
        return SceneObject::Create("sounds").AddComponent<SoundManager>([](SoundManager& sounds) {
            sounds.bgm = sounds.Object().AddComponent<AudioSource>();
            sounds.bgm->clip = "Sounds/music";
            sounds.wrongSound = sounds.Object().AddComponent<AudioSource>();
            sounds.wrongSound->clip = "Sounds/wrong";
        });
    }

    /// Sets the game's ads up on a network that has a rewarded ad, and shows that.
    std::shared_ptr<FakeAd> ShowAd() {
        auto& network = Install<FakeAdNetwork>(&Services::ads);
        Game().SetupOnSplash();
        Game().Setup();
        RunFrames(5);
        const auto ad = std::make_shared<FakeAd>();
        // Answers the latest load request with the ad. A request must have been made by now, as
        // back() needs a non-empty list, hence the frames run before.
        network.loads.back()(ad, {});
        RunFrames(5);
        GameService::AdsManager().ShowRewardBasedIfReady(AdsPlacement::Hint, {});
        return ad;
    }

    bool IsMusicPlaying() const { return host.audio->IsPlaying("music"); }

    // Shared with the test, so the events sent during Quit can still be read after the application
    // has ended.
    std::shared_ptr<FakeEngineCloud> cloud = std::make_shared<FakeEngineCloud>();
};

TEST_F(ManagerTest, TheBlockerCountsRequestsAndLeavesTheTintToAFade) {
    DimmedManager& blocker = AddBlocker();
    blocker.Enable();
    blocker.PlayAlphaTween(Colors::WHITE, 0, 1, 1);
    RunSeconds(0.5);
    // Halfway through a fade of one second the alpha is about 0.5. The second request changes the
    // message but not the tint: red stays 1, as in white, where black would make it 0.
    blocker.Enable(Colors::BLACK, "Wait");
    EXPECT_EQ(blocker.image->color->r, 1);
    EXPECT_NEAR(blocker.image->color->a, 0.5, 0.05);
    RunSeconds(1);

    // Two requests are open, so the first Disable leaves the blocker on and the second turns it
    // off. The third is one too many and must leave the count at 0, not at -1.
    blocker.Disable();
    EXPECT_TRUE(blocker.image->IsEnabled());
    EXPECT_EQ(blocker.message->GetText(), "Wait");
    blocker.Disable();
    blocker.Disable();
    EXPECT_EQ(blocker.dimmedCount(), 0);
    EXPECT_FALSE(blocker.image->IsEnabled());
    EXPECT_EQ(blocker.image->color, Colors::CLEAR);
    EXPECT_EQ(blocker.message->GetText(), "");
}

TEST_F(ManagerTest, ABlockerLeftOnForLongIsReportedAtQuit) {
    AddBlocker().Enable();
    RunFrames(180);
    Restart();
    EXPECT_TRUE(TakeErrors().empty());

    AddBlocker().Enable();
    // One frame more than above: 180 frames pass without a report, and 181 are too long.
    RunFrames(181);
    Quit();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Dimmed Is Enable")));
}

TEST_F(ManagerTest, SoundsFollowTheirSwitchesWhichAreSavedAtOnce) {
    const SoundManager& sounds = AddSounds();
    sounds.PlayWrongSound();
    sounds.IsSoundOff->SetAsBool(true);
    sounds.PlayWrongSound();
    EXPECT_TRUE(IsMusicPlaying());

    sounds.IsBgmOff->SetAsBool(true);
    sounds.PlayBGM();
    EXPECT_FALSE(IsMusicPlaying());
    Restart();
    // Silent, since both switches were saved without a call to Save. The record therefore has the
    // music once, from the first start, and the wrong sound once, from before its switch was set.
    AddSounds().PlayWrongSound();
    EXPECT_THAT(host.audio->played, ElementsAre("music", "wrong"));
}

TEST_F(ManagerTest, AnAdDimsTheScreenAndPausesTheMusic) {
    Services::Current().cloud = cloud;
    const DimmedManager& blocker = AddBlocker();
    AddSounds();
    const auto ad = ShowAd();
    EXPECT_EQ(blocker.image->color, Colors::BLACK.WithAlpha(0.3f));
    EXPECT_FALSE(IsMusicPlaying());

    // The events come from the network's side. Closing the ad is what lifts the blocker and brings
    // the music back.
    ad->events.onImpression();
    ad->events.onClosed();
    RunSeconds(1);
    EXPECT_FALSE(blocker.IsEnabled());
    EXPECT_TRUE(IsMusicPlaying());
    EXPECT_EQ(cloud->DataOf("play_ads_Hint"), (EventData{{"result", "Finished"}}));
    EXPECT_EQ(Game().focusScrollDistance, 0);
}

TEST_F(ManagerTest, TheQuitIsReportedAndSoIsAnAdThatItCutsShort) {
    Services::Current().cloud = cloud;
    SceneObject::Create("sdk").AddComponent<SDKManager>();
    AddBlocker();
    ShowAd();
    RunFrames(200);
    // Read before the quit, because the event must carry the frame at which the game ended. The ad
    // is never closed, so it is reported as cut short.
    const int frame = Time::Current().frameCount;
    Quit();

    EXPECT_EQ(cloud->DataOf("Quit"), (EventData{{"CurrentUI", "None"}, {"Time", frame}}));
    EXPECT_EQ(cloud->DataOf("QuitInAd").at(0), (EventParameter{"AdType", "Rewarded"}));
}

TEST_F(ManagerTest, OneDifficultyLeavesBigPicturesAlone) {
    SDKManager::setupABTestOnlyOnedifficulty();
    EXPECT_EQ(Map(1).GradeList.ToString(), "[1,2,3]");
    GameService::Constant().IsOneDifficulty.SetAsBool(true);
    SDKManager::setupABTestOnlyOnedifficulty();
    EXPECT_EQ(Map(1).GradeList.ToString(), "[1]");
    // This picture has no grade but 4, so reducing it to grade 1 would leave it with nothing of
    // its own to play.
    EXPECT_EQ(Map(13).GradeList.ToString(), "[4]");
}

TEST_F(ManagerTest, SpriteLookUpsWrapClampOrGiveNone) {
    const auto makeSprites = [](size_t count) {
        std::vector<SpritePtr> sprites(count);
        // Each sprite is a separate object, so comparing pointers tells which index was chosen.
        std::ranges::generate(sprites, [] { return Sprite::Create(Texture::Create({1, 1})); });
        return sprites;
    };
    auto& resources = SceneObject::Create("resources").AddComponent<ResourceManager>();
    EXPECT_THROW(resources.GetBackPixel(0), std::out_of_range);
    resources.BackPixelCovers = makeSprites(3);
    resources.BackPixelCoverAlpabet = makeSprites(2);
    resources.Frames = makeSprites(5);
    resources.PieceShadowO = resources.Frames[0];

    EXPECT_EQ(resources.GetBackPixelCover(-1), nullptr);
    // Letters are the default and there are two, so index 2 wraps to 2 % 2 = 0. With the number
    // switch on, the three number covers are used and index 2 fits.
    EXPECT_EQ(resources.GetBackPixelCover(2), resources.BackPixelCoverAlpabet[0]);
    PrefsService::Instance().IsNumberTypeOnBack->SetAsBool(true);
    EXPECT_EQ(resources.GetBackPixelCover(2), resources.BackPixelCovers[2]);

    EXPECT_EQ(resources.GetFrame(2), resources.Frames[2]);
    // Frames do not wrap like the covers: 7 with five frames gives index 3, neither 7 % 5 = 2 nor
    // the last index, 4.
    EXPECT_EQ(resources.GetFrame(7), resources.Frames[3]);
    EXPECT_EQ(resources.GetShadow("O"), resources.PieceShadowO);
    // A shadow needs the exact name, so lower case, an empty name and a longer one give none.
    for (const char* other : {"o", "", "OI"}) {
        EXPECT_EQ(resources.GetShadow(other), nullptr);
    }
}

} // namespace
} // namespace Kelmo
