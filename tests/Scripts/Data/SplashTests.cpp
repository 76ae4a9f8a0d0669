/*
 * Runs the start of the game from a small splash scene and checks where it ends: in the Game
 * scene, or still in Splash with an error text. Launch builds a new application and can be called
 * again in the same test, which then finds the files that the last run left. A failed start is
 * judged by its text, its cloud event and its logged errors.
 */
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Data/SplashController.h"
#include "Support/FakeServices.h"
#include "Support/GameDataTest.h"

namespace Kelmo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUpTest : public GameDataTest {
protected:
    // Empty on purpose, so that each test can prepare files and settings before it calls Launch.
    void SetUp() override {}

    /// Launches into a bare splash scene and lets the start run its course.
    template <class Cloud = FakeEngineCloud>
    void Launch() {
        // The relaunch comes first, because the cloud and the scenes are registered with the
        // application that then runs.
        Relaunch();
        cloud = &Install<Cloud>(&Services::cloud);
        SceneManager::Register("Game", [](SceneObject&) {});
        SceneManager::Register("Splash", [this](SceneObject& root) {
            splash = root.AddComponent<SplashController>();
            splash->errorPopup = root.CreateChild("popup");
            splash->errorText = root.CreateChild("text").AddComponent<Text>();
        });
        SceneManager::LoadScene("Splash");
        RunSeconds(1);
    }

    void ExpectFailedStart(const std::string& text) {
        ASSERT_EQ(SceneManager::ActiveScene(), "Splash");
        EXPECT_EQ(splash->errorText->GetText(), text);
        EXPECT_EQ(std::ranges::count(cloud->Names(), "SplashFailedAfterDestoryed3"), 1);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("OnFailedToLoadAsyncException")));
        // The errors of the start were taken above, so the next list holds just what quitting
        // adds.
        Quit();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Warning] Splash out")));
    }

    Ref<SplashController> splash;
    FakeEngineCloud* cloud = nullptr;
};

TEST_F(StartUpTest, ReachesTheGameWithRemoteTuningAndFindsItsTablesAgain) {
    const Path tuning = dataFolder.Get() / "tuning.json";
    files->Replace(tuning, R"({"hint_price":35,"open_all_stage":false})");
    settings.values["remote_config.source"] = tuning.string();
    Launch();
    EXPECT_EQ(SceneManager::ActiveScene(), "Game");
    EXPECT_EQ(cloud->metadata["UserId"], TableService::UserId());
    EXPECT_EQ(GameService::Constant().HintPriceGold.AsInt(), 35);
    EXPECT_TRUE(GameService::Constant().OpenAllStage.AsBool());
    GameService::Goods().Dia->Amount.SetAsInt(12);

    Launch();
    EXPECT_EQ(SceneManager::ActiveScene(), "Game");
    // The notified change to 12 was saved in the first run, and the second start must load it and
    // not begin anew.
    EXPECT_EQ(GameService::Goods().Dia->Amount.AsInt(), 12);
}

TEST_F(StartUpTest, ADamagedPlayerFileStopsTheStartAndIsLeftAlone) {
    settings.values["app.support_contact"] = "help@example.org";
    for (const char* name : {"zdb_StageIdentity", "zdb_Kestrum", "zdb_FloorEntity", "zdb_VisitorEntity", "zdb_Prefs"}) {
        SCOPED_TRACE(name);
        const Path file = dataFolder.Get() / name;
        files->Replace(file, "not a table at all");
        Launch();

        ExpectFailedStart("Failed to load table data\nPlease reboot\n" + TableService::UserId() +
                          " \nContact : help@example.org");
        EXPECT_TRUE(HasLogged(name));
        // Read after the failed start and the quit, so neither may have written over the player's
        // file.
        EXPECT_EQ(files->Read(file), "not a table at all");
        // Without this the next round would have two damaged files and could stop at the wrong
        // one.
        files->Remove(file);
    }
}

TEST_F(StartUpTest, AnyOtherFailureShowsTheShortText) {
    struct BrokenCloud : FakeEngineCloud {
        // This is no coroutine, so the exception leaves the call itself and not a later await. No
        // table is damaged, so the text has no user id or contact.
        Task<> Start(std::string /*environment*/) override { throw std::runtime_error("offline"); }
    };
    Launch<BrokenCloud>();
    ExpectFailedStart("Failed to load table data\nPlease reboot");
}

} // namespace
} // namespace Kelmo
