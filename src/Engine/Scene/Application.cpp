#include "Engine/Scene/Application.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/IClock.h"
#include "Engine/Host/ISystem.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Redraw.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Pointer/PointerRouter.h"

namespace Kelmo {
namespace {

/// A stall slows an animation down instead of skipping it.
constexpr double MAX_TIME_STEP = 0.1;

struct QuitRequest {
    bool isMade = false;
};

double FramePeriod() {
    return 1.0 / std::max(Time::Current().targetFrameRate, 1);
}

} // namespace

Application::Application(Host host, AppInfo info, Settings settings) {
    // What is made first is destroyed last: these serve everything else to the end.
    Log::Listeners().Add([system = host.system](const LogEntry& entry) { system->WriteLog(entry); });
    Random::Seed(info.seed);
    Global<Host>() = std::move(host);
    Global<AppInfo>() = std::move(info);
    Global<Settings>() = std::move(settings);
    Global<Time>();
    Global<Redraw>();
    Global<Scheduler>();
    Global<World>();
    // The first frame is due at once, as if the one before it had just ended: a window opens without waiting a beat.
    lastFrameMoment = Global<Host>().clock->Now() - FramePeriod();
    nextFrameMoment = lastFrameMoment;
}

Application::~Application() {
    Global<World>().BroadcastQuit();
    Global<World>().DestroyEverything();
    Global<Scheduler>().StopAll();
}

void Application::Quit() {
    Global<QuitRequest>().isMade = true;
}

bool Application::IsRunning() const {
    return !Global<QuitRequest>().isMade;
}

void Application::RunFrame() {
    auto& world = Global<World>();
    auto& scheduler = Global<Scheduler>();

    AdvanceTime();
    ReadInput();
    RunLogged([] { PointerRouter::Current().Route(Input::Current()); });
    world.RunStarts();
    world.RunUpdates();
    scheduler.RunAfterUpdates();
    world.RunLateUpdates();
    Layout::Settle();
    RunLogged([] { Global<Renderer>().DrawFrame(); });
    scheduler.RunAtEndOfFrame();
    world.DestroyDoomed();
    SceneManager::ApplyRequests();
}

void Application::AdvanceTime() {
    IClock& clock = *Host::Current().clock;
    // Frames keep a steady beat, but a late one is not made up for.
    nextFrameMoment = std::max(nextFrameMoment + FramePeriod(), clock.Now());
    clock.SleepUntil(nextFrameMoment);
    const double now = clock.Now();
    Time::Current().Advance(std::min(now - std::exchange(lastFrameMoment, now), MAX_TIME_STEP));
}

void Application::ReadInput() {
    Input& input = Input::Current();
    input.BeginFrame(*Host::Current().input);
    if (const auto pause = input.PauseChange(); pause && *pause != isPaused) {
        isPaused = *pause;
        Global<World>().BroadcastPause(isPaused);
    }
    if (input.IsQuitRequested()) {
        Quit();
    }
}

} // namespace Kelmo
