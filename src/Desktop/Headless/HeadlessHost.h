#pragma once

#include "Desktop/CurlHttpClient.h"
#include "Desktop/Display/SdlImageCodec.h"
#include "Desktop/Display/SystemFont.h"
#include "Desktop/Headless/HeadlessDisplay.h"
#include "Desktop/Headless/RecordingAudio.h"
#include "Desktop/PosixFileSystem.h"
#include "Desktop/PosixSocketClient.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/IClock.h"
#include "Engine/Host/IInputSource.h"
#include "Engine/Host/ISystem.h"

#include <vector>

namespace Kelmo {

/// A clock that moves only when it is slept on, so every frame takes exactly its period.
class SteppedClock : public IClock {
public:
    double Now() const override { return now; }
    void SleepUntil(double moment) override { now = std::max(now, moment); }
    std::chrono::system_clock::time_point UtcNow() const override {
        return start + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(now));
    }
    std::chrono::seconds UtcOffset() const override { return utcOffset; }

    /// The wall clock at moment 0; change it to move the wall clock.
    std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
    std::chrono::seconds utcOffset{};

private:
    double now = 0;
};

class ScriptedInput : public IInputSource {
public:
    void Push(InputEvent event) { events.push_back(std::move(event)); }
    std::optional<InputEvent> Poll() override;

private:
    /// Few wait at a time, and a vector keeps its memory: feeding input allocates nothing.
    std::vector<InputEvent> events;
};

/// Records links instead of opening them, and hands the log to whoever listens.
class RecordingSystem : public ISystem {
public:
    void WriteLog(const LogEntry& entry) override { onLog(entry); }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetKeepAwake(bool isAwake) override { isKeptAwake = isAwake; }

    Callbacks<const LogEntry&> onLog;
    std::vector<std::string> openedUrls;
    bool isKeptAwake = false;
};

/// The host without a window, with its parts laid open for whoever drives it. It may serve one launch after another.
struct HeadlessHost {
    Host AsHost() const;

    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
    std::shared_ptr<HeadlessDisplay> display = std::make_shared<HeadlessDisplay>();
    std::shared_ptr<IFileSystem> files = std::make_shared<PosixFileSystem>();
    std::shared_ptr<IFont> font = std::make_shared<SystemFont>();
    std::shared_ptr<IImageCodec> images = std::make_shared<SdlImageCodec>();
    std::shared_ptr<IHttpClient> http = std::make_shared<CurlHttpClient>(clock);
    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
    std::shared_ptr<ISocketClient> sockets = std::make_shared<PosixSocketClient>(clock);
    std::shared_ptr<RecordingSystem> system = std::make_shared<RecordingSystem>();
};

} // namespace Kelmo
