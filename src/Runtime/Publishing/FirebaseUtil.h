#pragma once

#include "Engine/Core/Registry.h"
#include "Engine/Services/IAppPlatform.h"
#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Result.h"
#include "Runtime/DB/Variable/VariableBase.h"

namespace Kelmo {

enum class FirebaseUtilState { Ready, Pending, Finish };
constexpr auto EnumNames(FirebaseUtilState) {
    return NameTable("Ready", "Pending", "Finish");
}

/// Starts the hosted app platform, once in a run, and brings the remote tuning values into a record.
class FirebaseUtil {
public:
    static FirebaseUtil& Current() { return Global<FirebaseUtil>(); }

    /// The entries of `constants`, if there is such a record, are the defaults; each is then written once, with its
    /// remote value or with its default again. Never fails: the code is 0 when the platform is available, 1 when it is
    /// not, and 3 when the start threw. `timeout` has no effect.
    static Task<Result> InitFirebaseAsync(Ref<IRecordContainer> constants, float timeout);

    /// Reports the player's A/B group, once in a run: at the first call, or at the fourth for a player in none.
    static void SendABTestEvent();

    /// "1.2.3" is 10203; what is not a version is 0.
    static int GetVersionNumber(std::string_view versionString);

    FirebaseUtilState State = FirebaseUtilState::Ready;
    DependencyStatus Status = DependencyStatus::UnavailableMissing;

    /// Says whether the fetched values may be written into the record.
    std::function<bool()> ConfirmUpdateRemoteConfig;
    Action<> OnFetchedRemoteConfig;
    /// Says whether, on the first launch, the values came in time for a test in the scene of that name.
    std::function<bool(const std::string&)> CheckReadyABTestInScene;

private:
    static constexpr int MAX_RETRIES = 3;

    /// In whole seconds, as events carry it.
    static EventParameter RealtimeSinceStartup();

    Task<DependencyStatus> CheckAndFixDependenciesAsync(Ref<IRecordContainer> constants);
    Task<DependencyStatus> CheckAndFixDependenciesRetryAsync();
    Task<> WaitBeforeRetry() const;
    void OnPlatformAvailable();

    // In RemoteConfig.cpp.
    Task<> RemoteConfigAsync(Ref<IRecordContainer> constants);
    Task<> FetchRemoteConfigWithRetryAsync() const;
    void UpdateConstant(const IRecordContainer& constants);
    void SendActiveABTestEvent() const;

    /// Grows while dependencies are missing, and is never reset.
    int retryDelayMs = 1000;

    /// Empty until the remote values were written back.
    Ref<IVariable> abTestName;
    int sendABTestEventCount = 0;
    bool isSendABTestEvent = false;
};

} // namespace Kelmo
