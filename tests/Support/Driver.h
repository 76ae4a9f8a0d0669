#pragma once

#include "Desktop/Headless/HeadlessHost.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/Application.h"

namespace Kelmo {

/// Runs an application on the headless host, frame by frame, feeds it input and keeps its log.
class Driver {
public:
    Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver() { Quit(); }

    /// Quits the running application, if any, and starts another, whose frames are checked to ask for their redraws.
    void Launch(const AppInfo& info, const Settings& settings);
    void Quit() { app.reset(); }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Throws when a minute of game time is not enough.
    void RunUntil(const std::function<bool()>& isDone, std::string_view what = "a condition");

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

    HeadlessHost host;
    std::vector<LogEntry> log;
    std::optional<Application> app;

private:
    std::vector<std::string> errors;
};

} // namespace Kelmo
