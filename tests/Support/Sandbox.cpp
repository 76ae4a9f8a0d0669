#include "Support/Sandbox.h"

#include "Desktop/AssetFolder.h"
#include "Desktop/SettingsFile.h"
#include "Engine/Scene/Time.h"

#include <cmath>

namespace Kelmo {
namespace {

constexpr double PATIENCE_SECONDS = 60;
constexpr std::chrono::sys_days FIRST_DAY{std::chrono::year{2024} / 3 / 15};

} // namespace

Sandbox::Sandbox() {
    info = {.version = "1.0.0", .dataFolder = dataFolder.Get(), .assetFolder = FindAssetFolder(), .seed = 1};
    settings = ReadSettings(info.assetFolder / "settings.toml");
    info.identifier = settings.String("app.identifier");
    host.files = files;
    host.clock->start = FIRST_DAY + std::chrono::hours(9);
    host.system->onLog.Add([this](const LogEntry& entry) {
        log.push_back(entry);
        if (entry.level >= LogLevel::Error) {
            errors.push_back(entry.message);
        }
    });
    Relaunch();
}

void Sandbox::Relaunch() {
    app.emplace(host.AsHost(), info, settings);
}

void Sandbox::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        app.value().RunFrame();
    }
}

void Sandbox::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * Time::Current().targetFrameRate)));
}

void Sandbox::RunUntil(const std::function<bool()>& isDone) {
    const double limit = host.clock->Now() + PATIENCE_SECONDS;
    while (!isDone()) {
        if (host.clock->Now() > limit) {
            throw std::runtime_error("Waited a minute in vain");
        }
        RunFrames();
    }
}

void Sandbox::Finger(TouchPhase phase, Vec2 position, int fingerId) {
    host.input->Push(Touch{fingerId, phase, position});
    RunFrames();
}

void Sandbox::Tap(Vec2 position) {
    Drag(position, position, 0);
}

void Sandbox::Drag(Vec2 from, Vec2 to, int steps) {
    Finger(TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        Finger(TouchPhase::Moved, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    RunFrames(steps > 0 ? 1 : 0);
    Finger(TouchPhase::Ended, to);
}

void Sandbox::PressKey(KeyCode key) {
    for (const bool isDown : {true, false}) {
        host.input->Push(KeyEvent{key, isDown});
        RunFrames();
    }
}

Bitmap Sandbox::Screenshot() {
    RunFrames();
    return host.display->Capture();
}

void Sandbox::SaveScreenshot(const Path& file) {
    RunFrames();
    files->Replace(file, host.display->CapturePng());
}

bool Sandbox::HasLogged(std::string_view part) const {
    return std::ranges::any_of(log, [&](const LogEntry& e) { return e.message.find(part) != std::string::npos; });
}

} // namespace Kelmo
