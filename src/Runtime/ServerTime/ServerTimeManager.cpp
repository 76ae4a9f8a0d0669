/*
 * Keeps the offset between the device's clock and the network's. A pass clears the offset, asks
 * the sources in turn and ends in `Adopt` or, when all have failed, in `RetryLater`, which
 * schedules the next pass. `State` is the gate that keeps passes from overlapping, and it is also
 * what others can watch.
 */
#include "Runtime/ServerTime/ServerTimeManager.h"

#include "Engine/Core/Language.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Saturating.h"
#include "Engine/Core/Settings.h"
#include "Engine/Scene/AppInfo.h"
#include "Runtime/Ads/AdsManager.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {
namespace {

using std::chrono::seconds;

void LogLanguage() {
    Log::Info("[CurrentCulture.strTwoLetterISOLanguage] {}", LanguageCode(AppInfo::Current().language));
}

} // namespace

void ServerTimeManager::Sync() {
    // In `Fail` a delayed pass is already waiting, and another one would start a second chain of
    // retries. The delay calls `RunPass` directly because this test would turn it away.
    if (State.AsEnum() != ServerTimeState::Fail) {
        RunPass();
    }
}

int ServerTimeManager::TimestampUnix() const {
    // Both sides are local, so in a zone nine hours ahead of UTC this is 32400 more than the usual
    // Unix time.
    return static_cast<int>(duration_cast<seconds>(Now() - DateTime(1970, 1, 1)).count());
}

void ServerTimeManager::InitArabicCalendarCrashFix() {
    LogLanguage();
}

void ServerTimeManager::InitThaiCalendarCrashFix() {
    LogLanguage();
}

void ServerTimeManager::OnApplicationPause(bool isPaused) {
    // The player may have set the clock while away.
    if (!isPaused && State.AsEnum() == ServerTimeState::Available && !AdsManager::Instance().IsShowingAds()) {
        Sync();
    }
}

void ServerTimeManager::OnDestroy() {
    ZefTween::Cancel(Object());
}

Task<> ServerTimeManager::RunPass() {
    if (State.AsEnum() == ServerTimeState::Connecting) {
        co_return;
    }
    Log::Info("Sync ticks");
    // Set before the first `co_await`, so a second call made during the wait returns at once.
    State.SetAsEnum(ServerTimeState::Connecting);
    timeDiff = {};
    if (const NetworkTime answer = co_await AskSources(); answer.isSuccess) {
        Adopt(answer.time);
    } else {
        RetryLater();
    }
}

Task<NetworkTime> ServerTimeManager::AskSources() const {
    if (const NetworkTime answer = co_await InternetTime::GetTimeAsync(timeout); answer.isSuccess) {
        co_return answer;
    }
    for (const std::string& server : Settings::Current().List("time.ntp_servers")) {
        if (const NetworkTime answer = co_await NtpClient::GetNetworkTimeAsync(server, timeout); answer.isSuccess) {
            co_return answer;
        }
    }
    co_return co_await NistClient::GetNetworkTimeAsync(timeout);
}

void ServerTimeManager::Adopt(DateTime serverTime) {
    const DateTime deviceTime = DateTime::Now();
    // Cut to whole seconds: 2.7 seconds behind becomes an offset of 2. It is stored before `State`
    // changes, so a listener to `Available` already reads the corrected `Now`.
    timeDiff = duration_cast<seconds>(serverTime - deviceTime);
    State.SetAsEnum(ServerTimeState::Available);
    timeout = FIRST_TIMEOUT;
    Log::Info("Server time = {}/ Local time = {}", serverTime.ToString(), deviceTime.ToString());
}

void ServerTimeManager::RetryLater() {
    Log::Info("time sync failed retry {}", timeout);
    State.SetAsEnum(ServerTimeState::Fail);
    Tween& pause = ZefTween::Delay(static_cast<float>(timeout));
    pause.Name = "setTimeByNist";
    pause.SetTargetObject(Object()).SubscribeComplete({this, &ServerTimeManager::RunPass});
    // Doubled after the pause was set: the waits are 3, 6, 12 seconds and so on until `Adopt`
    // resets them, and the sum stops at the largest int instead of overflowing.
    timeout = SaturatingAdd(timeout, timeout);
}

} // namespace Kelmo
