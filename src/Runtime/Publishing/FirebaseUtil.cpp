/*
 * Starts the hosted app platform: it checks the dependencies with retries, sets up the crash
 * reports and then has the remote values fetched into the record. `InitFirebaseAsync` is the way
 * in and turns the outcome into a result code. The retry delay is shared state: what the
 * dependency check adds to it also lengthens the waits of the remote fetch. `SendABTestEvent`
 * stands apart and stays silent until the remote step has left the group's variable in
 * `abTestName`.
 */
#include "Runtime/Publishing/FirebaseUtil.h"

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NumberText.h"
#include "Engine/Scene/AppInfo.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Time.h"
#include "Engine/Services/Services.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Analytics/FirebaseAnalytics.h"
#include "Runtime/DB/Core/TableService.h"

namespace Kelmo {
namespace {

constexpr int CODE_UNAVAILABLE = 1;
constexpr int CODE_EXCEPTION = 3;
/// How often the report of a player without a group is put off, in case one still arrives.
constexpr int AB_REPORT_PATIENCE = 3;

std::string IsSetupText() {
    return TableService::IsSetup() ? "True" : "False";
}

std::string SetupVersion() {
    return TableService::GetStringProperty("installVersion", AppInfo::Current().version);
}

std::string SetupDateHour() {
    return TableService::GetStringProperty("installDateHour", DateTime::Now().ToString("yyMMddHH"));
}

void SetCrashProperties() {
    // The default text has the form yyMMddHH, so its first six characters are the date without the
    // hour.
    constexpr size_t DATE_LENGTH = 6;
    // The values are wrapped in functions so that each is read inside the `try` of the loop below:
    // a read that throws costs its own key and no other.
    const std::vector<std::pair<const char*, std::function<std::string()>>> properties{
        {"UserID", TableService::UserId},
        {"Session", [] { return std::to_string(TableService::SessionCount()); }},
        {"Language", [] { return AppInfo::Current().language; }},
        {"SetupVersion", SetupVersion},
        {"SetupVersionNumber", [] { return std::to_string(FirebaseUtil::GetVersionNumber(SetupVersion())); }},
        {"SetupDateHour", SetupDateHour},
        {"SetupDate", [] { return SetupDateHour().substr(0, DATE_LENGTH); }},
        {"IsSetupNow", IsSetupText},
        {"SetupDateLocal", TableService::InstallDateLocal},
        {"DaysAfterSetup", [] { return std::to_string(TableService::DaysAfterInstall()); }},
    };
    for (const auto& [key, read] : properties) {
        try {
            FirebaseAnalytics::SetCustomKey(key, read());
        } catch (...) {
            Analytics::LogException(std::current_exception());
        }
    }
}

void ForwardLogToCrashReports() {
    static constexpr auto KINDS = NameTable("Log", "Warning", "Error", "Exception");
    // Each call adds one more listener, so a second call would send every log line to the crash
    // reports twice.
    Log::Listeners().Add([](const LogEntry& entry) {
        // The log outlives the services. Its entries carry no stack trace.
        if (const auto* services = Registry::Find<Services>()) {
            // The level serves as an index, so `KINDS` must keep the order of the log levels.
            const std::string_view kind = KINDS.at(static_cast<size_t>(entry.level));
            services->platform->AddCrashLogLine(fmt::format("{}\n[stack]\n[type]{}", entry.message, kind));
        }
    });
}

void ReportUnavailable(DependencyStatus status) {
    const std::string name = EnumToString(status);
    const std::string message = fmt::format("Firebase Not Available {} isSetup = {}", name, IsSetupText());
    // Nothing was thrown here; the exception is made only because `LogException` takes one.
    Analytics::LogException(std::make_exception_ptr(std::runtime_error(message)));
    Analytics::Event("FirebaseNotAvailable", {{"isSetup", TableService::IsSetup()}, {"result", name}});
}

} // namespace

Task<Result> FirebaseUtil::InitFirebaseAsync(Ref<IRecordContainer> constants, float /*timeout*/) {
    try {
        if (co_await Current().CheckAndFixDependenciesAsync(constants) == DependencyStatus::Available) {
            co_return Result{};
        }
        Analytics::Event("FirebaseInitError");
        co_return Result{.Code = CODE_UNAVAILABLE};
    } catch (const std::exception& error) {
        Log::Error("[Firebase] Error InitFirebaseAsync {}", error.what());
        Analytics::Event("FirebaseInitException", {{"isSetup", TableService::IsSetup()}});
        Analytics::LogException(std::current_exception());
        co_return Result{.Code = CODE_EXCEPTION, .Message = error.what()};
    }
}

Task<DependencyStatus> FirebaseUtil::CheckAndFixDependenciesAsync(Ref<IRecordContainer> constants) {
    State = FirebaseUtilState::Pending;
    FirebaseAnalytics::SetUserId(TableService::UserId());
    Services::Current().platform->SetAnalyticsCollectionEnabled(true);
    Services::Current().platform->SetCrashCollectionEnabled(true);

    const DependencyStatus status = co_await CheckAndFixDependenciesRetryAsync();
    if (status == DependencyStatus::Available) {
        // Comes before the remote step, so that the log lines of that step can already be
        // forwarded to the crash reports.
        OnPlatformAvailable();
        try {
            if (constants) {
                co_await RemoteConfigAsync(constants);
            }
        } catch (const std::exception& error) {
            // A failure of the remote step ends here. The status stays `Available`, and
            // `InitFirebaseAsync` still returns code 0.
            Log::Error("{}", error.what());
            Analytics::LogException(std::current_exception());
        }
    } else {
        ReportUnavailable(status);
    }
    State = FirebaseUtilState::Finish;
    co_return status;
}

Task<DependencyStatus> FirebaseUtil::CheckAndFixDependenciesRetryAsync() {
    // This is the answer when every attempt throws. Otherwise a throw keeps the status of the
    // attempt before it.
    auto status = DependencyStatus::UnavailableDisabled;
    for (int attempt = 0; attempt < MAX_RETRIES; ++attempt) {
        // Only an answer other than `Available` lengthens the delay, by half; an exception leaves
        // it alone. Two such answers in a row wait 1000 and 1500 ms and leave 2250 ms for whatever
        // waits next.
        int growth = 0;
        try {
            status = co_await Services::Current().platform->CheckAndFixDependencies();
            if (status == DependencyStatus::Available) {
                Analytics::Event("DoneCheckAndFixDependencies", {RealtimeSinceStartup(), {"retryCount", attempt}});
                break;
            }
            Log::Error("Could not resolve Firebase dependencies: {}", EnumToString(status));
            growth = retryDelayMs / 2;
        } catch (const std::exception& error) {
            Log::Error("Firebase initialization failed: {}", error.what());
            Analytics::LogException(std::current_exception());
        }
        // The wait stands after the handler because `co_await` is not allowed inside a `catch`. It
        // serves both kinds of failure.
        co_await WaitBeforeRetry();
        retryDelayMs += growth;
    }
    co_return status;
}

Task<> FirebaseUtil::WaitBeforeRetry() const {
    // Dividing by 1000.0 keeps the fraction: 1500 ms becomes 1.5 s, not 1 s.
    return After(Wait::Seconds(retryDelayMs / 1000.0));
}

void FirebaseUtil::OnPlatformAvailable() {
    try {
        SetCrashProperties();
        if (TableService::IsSetup()) {
            Analytics::Event("FirebaseInitOnInstall", {RealtimeSinceStartup()});
        }
        // Reached only when the steps above did not throw. Otherwise `Status` keeps its earlier
        // value and no log is forwarded.
        Status = DependencyStatus::Available;
        ForwardLogToCrashReports();
    } catch (const std::exception& error) {
        Log::Error("[Firebase] InitializationException property {}/////", error.what());
        Analytics::LogException(std::current_exception());
    }
}

void FirebaseUtil::SendABTestEvent() {
    FirebaseUtil& self = Current();
    if (self.isSendABTestEvent || !self.abTestName) {
        return;
    }
    const std::string group = self.abTestName->AsString();
    // The count rises on each call that gets this far, so calls made before `abTestName` is set
    // use up no patience. A player whose group is empty or "none" is passed over at counts 1, 2
    // and 3 and reported at 4, with the group text as it is then.
    if (++self.sendABTestEventCount > AB_REPORT_PATIENCE || (!group.empty() && ToLower(group) != "none")) {
        self.isSendABTestEvent = true;
        Analytics::Event("ABGroup", {{"GroupName", group}, {"SessionCount", TableService::SessionCount()}});
    }
}

int FirebaseUtil::GetVersionNumber(std::string_view versionString) {
    constexpr std::array<int64_t, 3> WEIGHTS{10000, 100, 1};
    const auto parts = Split(versionString, '.');
    int64_t number = 0;
    for (size_t i = 0; i < std::min(parts.size(), WEIGHTS.size()); ++i) {
        const auto part = TryParseInt(parts[i]);
        if (!part) {
            // One unreadable part voids the whole text, so "1.x.3" is 0 and not 10003.
            return 0;
        }
        number += *part * WEIGHTS[i];
    }
    return static_cast<int>(number);
}

EventParameter FirebaseUtil::RealtimeSinceStartup() {
    // The cast drops the fraction, so 7.9 seconds are sent as 7.
    return {"RealtimeSinceStartup", static_cast<int>(Time::Current().unscaledTime)};
}

} // namespace Kelmo
