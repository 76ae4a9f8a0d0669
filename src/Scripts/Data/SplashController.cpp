/*
 * Runs the game's part of the start in a fixed order: tables first, then the SDK and the cloud
 * service together, then the crash reporter, the final setup and the next scene. A failed table
 * load is remembered and acted on only after the services have started. The failure paths write to
 * the error text and then throw, which keeps the next scene from being opened.
 */
#include "Scripts/Data/SplashController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Engine/Scene/Time.h"
#include "Engine/Services/Services.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Publishing/FirebaseUtil.h"
#include "Runtime/UIFlow/UIFlow.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {
namespace {

constexpr int FRAME_RATE = 60;
constexpr float SDK_TIMEOUT_SECONDS = 3;
constexpr size_t CRASH_LOG_LINES = 20;
constexpr const char* FAILURE_TEXT = "Failed to load table data\nPlease reboot";
/// Thrown so that the crash reporters record a player who gives up on this screen.
constexpr const char* LEAVING_WARNING = "[Warning] Splash out";

/// Without the SDK, the game runs on the default tuning.
Task<> StartSdkAsync() {
    co_await FirebaseUtil::InitFirebaseAsync(GameService::Constant(), SDK_TIMEOUT_SECONDS);
}

void SetUpCrashReporter() {
    // An exception here is only logged, so a crash reporter that cannot be set up does not stop
    // the start.
    try {
        IEngineCloud& cloud = *Services::Current().cloud;
        cloud.SetCrashLogBufferSize(CRASH_LOG_LINES);
        cloud.SetCrashMetadata("UserId", TableService::UserId());
    } catch (const std::exception& error) {
        Log::Warning("[Splash] The crash reporter could not be set up: {}", error.what());
    }
}

} // namespace

Task<> SplashController::OnLoadedTableServiceAsync() {
    Time::Current().targetFrameRate = FRAME_RATE;
    const Result tables = co_await GameService::Instance().LoadTablesAsync();
    co_await WhenAll<void>({StartSdkAsync(), Services::Current().cloud->Start("production")});
    SetUpCrashReporter();
    Log::Info("user id = {}", TableService::UserId());

    // The result is checked this late so that the crash reporter already has the user id when the
    // exception is thrown.
    if (!tables.IsSuccess()) {
        ShowTableFailure(tables);
        throw std::runtime_error("OnLoadedTableServiceAsyncException");
    }
    // The setup must finish before the scene is loaded, and it is reached only with all tables in
    // place.
    GameService::Instance().SetupOnSplash();
    UIFlow::Instance().LoadScene(nextScene);
}

void SplashController::ShowTableFailure(const Result& result) {
    const std::string userId = TableService::UserId();
    const std::string& contact = Settings::Current().String("app.support_contact");
    // The user id goes under the message so that the player can quote it; the contact line is left
    // out when none is configured.
    errorText->SetText(fmt::format("{}\n{}", FAILURE_TEXT, userId) +
                       (contact.empty() ? "" : " \nContact : " + contact));
    // This keeps `OnFailedToLoadAsync` from replacing the detailed text with the plain one.
    isShowingDetails = true;
    Log::Info("OnLoadedTableServiceAsync error {}/{}", userId, result.Message);
}

Task<> SplashController::OnFailedToLoadAsync(Result result) {
    Log::Info("OnFailedToLoadAsync {}", result.Message);
    if (!isShowingDetails) {
        errorText->SetText(FAILURE_TEXT);
    }
    throw std::runtime_error("OnFailedToLoadAsyncException");
}

void SplashController::OnApplicationPause(bool isPaused) {
    // The popup is optional, so it is tested before it is asked whether it is active.
    if (isPaused && errorPopup && errorPopup->IsActive()) {
        throw std::runtime_error(LEAVING_WARNING);
    }
}

// Unlike a pause, quitting throws whether or not the popup is active.
void SplashController::OnApplicationQuit() {
    throw std::runtime_error(LEAVING_WARNING);
}

} // namespace Kelmo
