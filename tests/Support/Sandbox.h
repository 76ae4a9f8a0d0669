#pragma once

#include "Desktop/Headless/HeadlessHost.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/Application.h"
#include "Support/FaultyFileSystem.h"
#include "Support/TemporaryFolder.h"

namespace Kelmo {

/// A running application without a scene, on the headless host, with the real assets and a data folder of its own.
/// `host`, `info` and `settings` may be changed for the next launch.
class Sandbox {
public:
    Sandbox();

    /// Quits the running application, if any, and starts another on the same data folder.
    void Relaunch();
    void Quit() { app.reset(); }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Throws when a minute of game time is not enough.
    void RunUntil(const std::function<bool()>& isDone);

    template <class T>
    T Await(const Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.GetResult();
    }

    /// Sends one event of a finger, in screen units from the lower left, and runs a frame.
    void Finger(TouchPhase phase, Vec2 position, int fingerId = 0);
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int steps = 8);
    void PressKey(KeyCode key);

    /// Runs a frame and gives its pixels, from the upper left; one to a screen unit unless `host.display` is scaled.
    Bitmap Screenshot();
    /// Runs a frame and writes it as PNG.
    void SaveScreenshot(const Path& file);

    bool HasLogged(std::string_view part) const;
    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    TemporaryFolder dataFolder;
    std::shared_ptr<FaultyFileSystem> files = std::make_shared<FaultyFileSystem>();
    HeadlessHost host;
    AppInfo info;
    Settings settings;
    std::vector<LogEntry> log;

private:
    std::vector<std::string> errors;

public:
    /// Last, so that it is destroyed first.
    std::optional<Application> app;
};

} // namespace Kelmo
