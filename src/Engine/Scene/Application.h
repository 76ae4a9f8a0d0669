#pragma once

#include "Engine/Core/Settings.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/AppInfo.h"

namespace Kelmo {

/// One run of the game, from launch to quit: it owns all process-wide state and turns the frame loop.
class Application {
public:
    Application(Host host, AppInfo info, Settings settings);
    /// Tells the components that the application quits, then destroys every object, task and global.
    ~Application();

    /// Ends the run after the current frame.
    static void Quit();
    bool IsRunning() const;

    /// Waits until the next frame is due, and runs it.
    void RunFrame();

private:
    void AdvanceTime();
    void ReadInput();

    Registry registry;
    double lastFrameMoment = 0;
    double nextFrameMoment = 0;
    bool isPaused = false;
};

} // namespace Kelmo
