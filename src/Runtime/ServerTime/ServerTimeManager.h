#pragma once

#include "Runtime/DB/Variable/EnumVariable.h"
#include "Runtime/ServerTime/TimeClients.h"
#include "Runtime/Singleton/ComponentHardBase.h"

namespace Kelmo {

enum class ServerTimeState { Ready, Available, Connecting, Fail };
constexpr auto EnumNames(ServerTimeState) {
    return NameTable("Ready", "Available", "Connecting", "Fail");
}

/// The device's clock, corrected by the network's. It is the device's own until a `Sync` succeeds, and while one runs.
class ServerTimeManager : public ComponentHardBase<ServerTimeManager> {
public:
    /// Asks web pages, then NTP servers, then daytime servers. When all fail it tries again by itself, waiting twice
    /// as long each time. Does nothing while a pass runs or waits to be repeated.
    void Sync();

    /// Local time.
    DateTime Now() const { return DateTime::Now() + timeDiff; }
    /// Not corrected.
    static DateTime UtcNow() { return DateTime::UtcNow(); }
    int64_t Timestamp() const { return Now().Timestamp(); }
    /// Seconds from 1970-01-01 00:00, local time, to `Now`. It wraps around in 2038.
    int TimestampUnix() const;

    /// Called before a date is parsed a second time. Dates are Gregorian in every language, so these two only log the
    /// language.
    static void InitArabicCalendarCrashFix();
    static void InitThaiCalendarCrashFix();

    EnumVariable<ServerTimeState> State;

protected:
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

private:
    static constexpr int FIRST_TIMEOUT = 3;

    Task<> RunPass();
    Task<NetworkTime> AskSources() const;
    void Adopt(DateTime serverTime);
    void RetryLater();

    std::chrono::seconds timeDiff{};
    /// In seconds: for each server, and also the pause before the next pass.
    int timeout = FIRST_TIMEOUT;
};

} // namespace Kelmo
