#include "Engine/Scene/Scheduler.h"

#include "Engine/Scene/Time.h"

namespace Kelmo {
namespace {

/// Sums of frame steps fall a hair short of a whole number of them.
constexpr double TIME_TOLERANCE = 1e-6;

double TimeFor(Wait::Kind kind) {
    return kind == Wait::Kind::RealTime ? Time::Current().unscaledTime : Time::Current().time;
}

Routine FinishAfter(Wait wait, TaskSource<> source) {
    co_yield wait;
    source.SetResult();
}

} // namespace

Task<> After(Wait wait) {
    const TaskSource<> source;
    Global<Scheduler>().Start(nullptr, FinishAfter(wait, source));
    return source.GetTask();
}

RoutineId Scheduler::Start(Ref<Component> owner, Routine routine) {
    const RoutineId id{++lastId};
    Step(running.emplace_back(Running{id, std::move(owner), std::move(routine)}));
    return id;
}

// Stopping only marks: the routine may be the one that is running.
void Scheduler::Stop(RoutineId id) {
    for (Running& entry : running) {
        entry.isOver = entry.isOver || entry.id == id;
    }
}

void Scheduler::StopAllOf(const Component& owner) {
    for (Running& entry : running) {
        entry.isOver = entry.isOver || entry.owner.Get() == &owner;
    }
}

void Scheduler::Step(Running& entry) {
    const Wait* wait = entry.routine.Step();
    if (!wait) {
        entry.isOver = true;
        return;
    }
    entry.waitKind = wait->kind;
    entry.waitFrame = Time::Current().frameCount;
    entry.dueTime = TimeFor(wait->kind) + wait->seconds - TIME_TOLERANCE;
}

bool Scheduler::IsDue(const Running& entry, bool isEndOfFrame) {
    if (entry.waitKind == Wait::Kind::EndOfFrame) {
        return isEndOfFrame;
    }
    return !isEndOfFrame && entry.waitFrame != Time::Current().frameCount && TimeFor(entry.waitKind) >= entry.dueTime;
}

void Scheduler::Resume(bool isEndOfFrame) {
    // Routines started in this pass lie beyond the count, and wait for the next.
    auto entry = running.begin();
    for (size_t left = running.size(); left > 0; --left, ++entry) {
        if (!entry->isOver && IsDue(*entry, isEndOfFrame)) {
            Step(*entry);
        }
    }
    running.remove_if([](const Running& candidate) { return candidate.isOver; });
}

} // namespace Kelmo
