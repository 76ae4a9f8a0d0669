/*
 * Loads the table service for a start-up screen, reports installs and updates to analytics, and
 * passes the outcome to the screen's hooks. Both forms register their report handlers before they
 * ask for the load. In the task form a failed load and a failed success hook both end in
 * `CallFailedToLoadAsync`; the callback form does everything from `Awake`.
 */
#include "Runtime/Startup/SplashBase.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/AppInfo.h"
#include "Engine/Scene/Time.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"

namespace Kelmo {
namespace {

std::string Version() {
    const std::string& version = AppInfo::Current().version;
    return version.empty() ? "0" : version;
}

void ReportTimedInstall(const Result& result) {
    // Whole seconds, rounded down: 7.9 is reported as 7.
    const auto seconds = static_cast<int>(Time::Current().unscaledTime);
    Analytics::Event("Install", {{"version", Version()}, {"RealtimeSinceStartup", seconds}, {"result", result.Code}});
}

void ReportInstall(const Result& result) {
    Analytics::Event("Install", {{"version", Version()}, {"result", result.Code}});
    Log::Info("[Install] Version:{}", Version());
}

void ReportUpdate(const std::string& previous, const std::string& current) {
    Analytics::Event("Update", {{"from", previous}, {"to", current}});
    Log::Info("[Update] From:{} ,To:{}", previous, current);
}

} // namespace

void SplashBaseAsync::Start() {
    OnSetup();
    // The task is not awaited, so `Start` returns without waiting for the outcome.
    LoadTableService(this);
}

Task<> SplashBaseAsync::LoadTableService(Ref<SplashBaseAsync> screen) {
    TableService::OnSetup(&ReportTimedInstall);
    TableService::OnUpdate(&ReportUpdate);
    Result result = co_await TableService::LoadAsync();
    if (result.IsSuccess()) {
        try {
            co_await screen->OnLoadedTableServiceAsync();
            co_return;
        } catch (...) {
            Log::Error("{}", MessageOf(std::current_exception()));
            // C++ allows no `co_await` inside a handler, so this only replaces the successful
            // result with a failure; the call after the block passes it on.
            result = {.Code = ResultCode::StartUpHookFailed, .Message = "OnLoadedTableServiceAsync error"};
        }
    }
    co_await CallFailedToLoadAsync(screen, result);
}

Task<> SplashBaseAsync::CallFailedToLoadAsync(Ref<SplashBaseAsync> screen, Result result) {
    // The screen may have been destroyed during the load; then no hook is left to call and only
    // the event is sent.
    if (!screen) {
        Analytics::Event("SplashFailedAfterDestoryed2");
        co_return;
    }
    try {
        // An exception from this last hook is logged and reported here and goes no further.
        co_await screen->OnFailedToLoadAsync(result);
    } catch (...) {
        Log::Error("SplashFailedAfterDestoryed3 {}", MessageOf(std::current_exception()));
        Analytics::Event("SplashFailedAfterDestoryed3");
    }
}

void SplashBase::Awake() {
    TableService::OnSetup(&ReportInstall);
    TableService::OnUpdate(&ReportUpdate);
    const auto handOver = [this](const Result& result) {
        result.IsSuccess() ? OnLoadedTableService() : OnFailedToLoad(result);
    };
    TableService::Load({this, handOver});
}

} // namespace Kelmo
