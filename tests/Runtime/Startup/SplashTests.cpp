/*
 * Checks what a splash screen reports to the cloud service and how it handles a failing hook.
 * Start relaunches the application with a new fake cloud and waits until the sample splash hangs
 * in its loading hook. A test then fails that hook from outside through the TaskSource, with the
 * screen present or already destroyed.
 */
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Startup/SplashBase.h"
#include "Support/AppTest.h"
#include "Support/FakeServices.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Splash : SplashBaseAsync {
    void OnSetup() override { diary += "setup "; }
    Task<> OnLoadedTableServiceAsync() override {
        diary += "loaded ";
        // Stays pending until a test completes the source, so the moment of failure is under the
        // test's control.
        return loading.GetTask();
    }
    Task<> OnFailedToLoadAsync(Result result) override {
        diary += fmt::format("failed {}", result.Code);
        // Fails in turn, to show that an error in the failure hook is reported too.
        throw std::runtime_error("no screen");
    }

    TaskSource<> loading;
    std::string diary;
};

struct Splashes : AppTest {
    void Start() {
        Relaunch();
        // Installed after the relaunch and before the splash exists, so it starts with no events
        // and misses none of the splash's.
        cloud = &Install<FakeEngineCloud>(&Services::cloud);
        splash = SceneObject::Create("Splash").AddComponent<Splash>();
        // The exact text also proves that setup ran before loading.
        RunUntil([&] { return splash->diary == "setup loaded "; });
    }

    const std::exception_ptr failure = std::make_exception_ptr(std::runtime_error("no tables"));
    FakeEngineCloud* cloud = nullptr;
    Ref<Splash> splash;
};

TEST_F(Splashes, ReportAnInstallationAndAnUpdateOnce) {
    Start();
    EXPECT_THAT(cloud->Names(), ElementsAre("Install"));
    // The version seen in the first run outlives the relaunch, so the same version reports nothing
    // and a new one reports an update.
    Start();
    EXPECT_THAT(cloud->Names(), ElementsAre());
    info.version = "1.1.0";
    Start();
    EXPECT_EQ(cloud->DataOf("Update"), (EventData{{"from", "1.0.0"}, {"to", "1.1.0"}}));
}

TEST_F(Splashes, ReportTheFailureOfEitherHook) {
    Start();
    splash->loading.SetException(failure);

    EXPECT_EQ(splash->diary, "setup loaded failed 9");
    // Two errors in order: the one from loading, then the one that the failure hook threw.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no tables"), HasSubstr("SplashFailedAfterDestoryed3 ")));
    EXPECT_EQ(cloud->Names().back(), "SplashFailedAfterDestoryed3");
}

TEST_F(Splashes, OnlyReportAFailureThatComesAfterTheScreenIsGone) {
    Start();
    // The copy refers to the same pending task, and is needed because the splash's own member goes
    // with the component.
    const TaskSource<> loading = splash->loading;
    splash->Object().Destroy();
    RunFrames();
    loading.SetException(failure);

    // One error means that the failure hook was not run, as it would have thrown a second.
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(cloud->Names().back(), "SplashFailedAfterDestoryed2");
}

} // namespace
} // namespace Kelmo
