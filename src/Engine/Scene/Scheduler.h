#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"

#include <list>

namespace Kelmo {

/// A task that ends when the wait is over: `co_await After(Wait::Seconds(1))`.
Task<> After(Wait wait);

/// Resumes routines, and the tasks that wait for the frame loop. Scripts use `Component::StartRoutine` and `After`.
class Scheduler {
public:
    /// A routine without an owner runs until it ends.
    RoutineId Start(Ref<Component> owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);
    void StopAll() { running.clear(); }

    void RunAfterUpdates() { Resume(false); }
    void RunAtEndOfFrame() { Resume(true); }

private:
    struct Running {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        Wait::Kind waitKind = Wait::Kind::Frame;
        int waitFrame = 0;
        double dueTime = 0;
        bool isOver = false;
    };

    static void Step(Running& entry);
    static bool IsDue(const Running& entry, bool isEndOfFrame);
    void Resume(bool isEndOfFrame);

    /// A list, because a running routine may start others.
    std::list<Running> running;
    uint64_t lastId = 0;
};

} // namespace Kelmo
