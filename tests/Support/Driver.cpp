/*
 * Runs an application on a fake host by frames, and feeds it touches and keys. Input is pushed
 * first and a frame is run after it, so the application sees one event per frame. The host's log
 * is collected from the start, with errors also kept apart for the tests to take. An application
 * must be launched before frames can run.
 */
#include "Support/Driver.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Time.h"

#include <cmath>

namespace Kelmo {
namespace {

constexpr double PATIENCE_SECONDS = 60;

} // namespace

Driver::Driver() {
    host.system->onLog.Add([this](const LogEntry& entry) {
        log.push_back(entry);
        if (entry.level >= LogLevel::Error) {
            errors.push_back(entry.message);
        }
    });
}

void Driver::Launch(const AppInfo& info, const Settings& settings) {
    app.emplace(host.AsHost(), info, settings);
    Global<Renderer>().checksUnaskedFrames = true;
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        app.value().RunFrame();
    }
}

void Driver::RunSeconds(double seconds) {
    // Rounded and not cut off, so a product just below a whole number does not lose a frame. At 60
    // frames a second, 0.5 seconds are 30 frames.
    RunFrames(static_cast<int>(std::lround(seconds * Time::Current().targetFrameRate)));
}

void Driver::RunUntil(const std::function<bool()>& isDone, std::string_view what) {
    const double limit = host.clock->Now() + PATIENCE_SECONDS;
    // The condition is asked before the first frame, so one that already holds costs none. Time is
    // measured on the host's clock.
    while (!isDone()) {
        if (host.clock->Now() > limit) {
            throw std::runtime_error(fmt::format("Waited a minute in vain for {}", what));
        }
        RunFrames();
    }
}

void Driver::Finger(TouchPhase phase, Vec2 position, int fingerId) {
    host.input->Push(Touch{fingerId, phase, position});
    RunFrames();
}

void Driver::Tap(Vec2 position) {
    Drag(position, position, 0);
}

// With 4 steps from 0 to 100 the finger moves to 25, 50, 75 and 100, rests for one frame and
// lifts, 7 frames in all. With 0 steps, as in a tap, it goes down and up in 2 frames, and the
// division is never reached.
void Driver::Drag(Vec2 from, Vec2 to, int steps) {
    Finger(TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        Finger(TouchPhase::Moved, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    RunFrames(steps > 0 ? 1 : 0);
    Finger(TouchPhase::Ended, to);
}

void Driver::PressKey(KeyCode key) {
    for (const bool isDown : {true, false}) {
        host.input->Push(KeyEvent{key, isDown});
        RunFrames();
    }
}

Bitmap Driver::Screenshot() {
    // The frame is run first, so the picture shows changes made since the last one.
    RunFrames();
    return host.display->Capture();
}

void Driver::SaveScreenshot(const Path& file) {
    RunFrames();
    host.files->Replace(file, host.display->CapturePng());
}

bool Driver::HasLogged(std::string_view part) const {
    return std::ranges::any_of(log, [&](const LogEntry& e) { return e.message.find(part) != std::string::npos; });
}

} // namespace Kelmo
