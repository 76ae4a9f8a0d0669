// The half of FirebaseUtil that fetches the remote values and writes them into the record.

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Services/Services.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Analytics/FirebaseAnalytics.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Publishing/FirebaseUtil.h"

namespace Kelmo {
namespace {

// Names both the entry in the record and the remote value, so the two must match.
constexpr const char* AB_GROUP_KEY = "ab_group";

/// How far the work had come when the platform failed, as the log numbers it.
enum class Step { Start = 0, Fetch = 3, StatusChecked = 4, WriteBack = 5 };

IRemoteConfig& Config() {
    return *Services::Current().remoteConfig;
}

/// An entry that fails is reported, and the next one follows.
void ForEachEntry(const IDictionaryContainer& constants,
                  const std::function<void(const std::string& key, const IDataBase& entry)>& visit) {
    for (int i = 0; i < constants.Count(); ++i) {
        try {
            visit(constants.KeyAt(i), *Ref<const IDataBase>(constants.ValueAt(i)));
        } catch (...) {
            Log::Error("[Firebase] remote config updateConstant error {}", constants.KeyAt(i));
            Analytics::LogException(std::current_exception());
        }
    }
}

// An entry that throws while it is read gets no default at all: the right side of an assignment is
// evaluated first, before `defaults[key]` would make a slot.
IRemoteConfig::Defaults DefaultsOf(const IRecordContainer& constants) {
    IRemoteConfig::Defaults defaults;
    ForEachEntry(constants, [&](const std::string& key, const IDataBase& entry) {
        switch (entry.Type()) {
        case DataType::Int: defaults[key] = entry.AsVariable()->AsInt(); break;
        case DataType::Float: defaults[key] = entry.AsVariable()->AsFloat(); break;
        case DataType::Bool: defaults[key] = entry.AsVariable()->AsBool(); break;
        case DataType::String:
        case DataType::Enum: defaults[key] = entry.AsVariable()->AsString(); break;
        default:
            // The type is logged as unsupported, yet the entry still gets a default, made from its
            // text.
            Log::Error("[Firebase] Remote config not supports  {}", EnumToString(entry.Type()));
            defaults[key] = entry.ToString();
        }
    });
    return defaults;
}

void ReportFailedFetch() {
    const auto report = [](const std::string& status, const std::string& reason) {
        Analytics::Event("FetchAsyncError", {{"LastFetchStatus", status}, {"LastFetchFailureReason", reason}});
    };
    try {
        // Also runs after a fetch that went well, and then sends nothing.
        if (const auto [status, reason] = Config().LastFetch(); status != IRemoteConfig::FetchStatus::Success) {
            Log::Info("FetchAsync fail{}/{}", EnumToString(status), reason);
            report(EnumToString(status), reason);
        }
    } catch (...) {
        // Here even the status could not be read, so both fields of the event carry the same fixed
        // text.
        report("not connect", "not connect");
    }
}

void SetGroupKeys(const std::string& group) {
    FirebaseAnalytics::SetCustomKey("KeyState", EnumToString(Config().GetValue(AB_GROUP_KEY).source));
    if (!group.empty()) {
        FirebaseAnalytics::SetCustomKey("ABGroup", group);
    }
    // "Default" and "none" leave `LastABGroup` untouched, in whatever letter case they are
    // written.
    if (const std::string lower = ToLower(group); lower != "default" && lower != "none") {
        FirebaseAnalytics::SetCustomKey("LastABGroup", group);
    }
}

} // namespace

Task<> FirebaseUtil::RemoteConfigAsync(Ref<IRecordContainer> constants) {
    // Moved on after each stage, so the logged number names the last point reached: a
    // `PlatformError` while the defaults are set logs 0, and one during the fetch logs 3.
    Step step = Step::Start;
    try {
        // Set before the fetch, so that the write-back has values to read even when no fetch
        // succeeds.
        co_await Config().SetDefaults(DefaultsOf(*constants));
        step = Step::Fetch;
        // Returns normally even when all attempts failed, so the stages below run in that case
        // too.
        co_await FetchRemoteConfigWithRetryAsync();
        ReportFailedFetch();
        step = Step::StatusChecked;
        // Runs before the write-back, so listeners still find the record's earlier values.
        OnFetchedRemoteConfig();
        step = Step::WriteBack;
        try {
            // Failures of single entries are caught inside. What can still arrive here comes from
            // around the loop, such as from `ConfirmUpdateRemoteConfig` or from setting the group
            // keys.
            UpdateConstant(*constants);
        } catch (...) {
            Log::Error("[Firebase] remoteConfigAsync updateConstant");
            Analytics::LogException(std::current_exception());
            throw;
        }
        SendActiveABTestEvent();
    } catch (const PlatformError& error) {
        Log::Error("Firebase remoteConfigAsync exception {}/{}/{}/", error.code, error.what(), static_cast<int>(step));
        Analytics::LogException(std::current_exception());
        // Passed on to `CheckAndFixDependenciesAsync`, which catches it and still finishes the
        // start. Exceptions of other types skip this handler and go there directly.
        throw;
    }
}

Task<> FirebaseUtil::FetchRemoteConfigWithRetryAsync() const {
    for (int attempt = 1; attempt <= MAX_RETRIES; ++attempt) {
        try {
            if (co_await Config().FetchAndActivate()) {
                // Counts the retries and not the attempts: success at the second attempt sends 1.
                Analytics::Event("DoneFetchAndActivateAsync", {RealtimeSinceStartup(), {"Retry", attempt - 1}});
                co_return;
            }
            // An answer of false raises no error and goes on to the next attempt without the wait
            // below.
            continue;
        } catch (const std::exception& error) {
            const std::string text = fmt::format("{}: {}", TypeName(typeid(error)), error.what());
            Analytics::Event("FirebaseFetchRemoteConfigRetry",
                             {RealtimeSinceStartup(), {"Message", error.what()}, {"Exception", text}});
            Analytics::LogException(std::current_exception());
            Log::Warning("Attempt {} failed: {}", attempt, error.what());
        }
        // No attempt follows the last one, so three attempts wait at most twice. The delay does
        // not grow here, unlike in the dependency check.
        if (attempt < MAX_RETRIES) {
            Log::Info("Retrying in {} ms...", retryDelayMs);
            co_await WaitBeforeRetry();
        }
    }
    Log::Error("❌ Failed to fetch Remote Config after all retries.");
    Analytics::Event("FirebaseFetchRemoteConfigFail", {RealtimeSinceStartup()});
}

void FirebaseUtil::UpdateConstant(const IRecordContainer& constants) {
    // With no function set, the update goes ahead. A refusal leaves the record and `abTestName` as
    // they were, so on a first start `SendABTestEvent` has nothing to report.
    if (ConfirmUpdateRemoteConfig && !ConfirmUpdateRemoteConfig()) {
        Analytics::Event("IgnoreUpdateRemoteConfig", {{"state", EnumToString(State)}});
        return;
    }
    ForEachEntry(constants, [this](const std::string& key, const IDataBase& entry) {
        if (key == AB_GROUP_KEY) {
            // Kept whether or not a remote text follows, so a group that comes from the record
            // itself can be reported too.
            abTestName = entry.AsVariable();
        }
        // An empty text leaves the entry as it is. Any other is handed over as text, whatever the
        // type of the entry, and the variable has to convert it.
        if (const std::string text = Config().GetValue(key).text; !text.empty()) {
            entry.AsVariable()->SetAsString(text);
        }
    });
    // Done after the loop, so that the group is read once its remote value has been written.
    if (abTestName) {
        SetGroupKeys(abTestName->AsString());
    }
}

void FirebaseUtil::SendActiveABTestEvent() const {
    const std::string scene = SceneManager::ActiveScene();
    const bool isInstall = TableService::IsSetup();
    // The function is tested before it is called, because calling an empty `std::function` throws.
    if (isInstall && CheckReadyABTestInScene && CheckReadyABTestInScene(scene)) {
        Analytics::Event("ReadyABTestForInstall", {RealtimeSinceStartup(), {"SceneName", scene}});
    }
    // The scene's name becomes part of the event's name: in a scene "Lobby" the first launch sends
    // "InstallConstantOnLobby" and a later one "UpdateConstantOnLobby".
    Analytics::Event((isInstall ? "InstallConstantOn" : "UpdateConstantOn") + scene,
                     {{"Result", "Success"}, RealtimeSinceStartup()});
}

} // namespace Kelmo
