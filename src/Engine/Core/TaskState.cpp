/*
 * Settles a task once and hands each waiting coroutine on, either resumed or destroyed.
 */
#include "Engine/Core/TaskState.h"

#include "Engine/Core/Log.h"

#include <utility>

namespace Kelmo {

TaskState::~TaskState() {
    if (error && !isErrorSeen) {
        Log::Exception(error);
    }
}

void TaskState::Finish(std::exception_ptr failure) {
    status = Status::Done;
    error = std::move(failure);
    // The status is set and the list emptied first, because a resumed coroutine may come back to
    // this state. A waiter without an owner does not count as expired.
    for (const Waiter& waiter : std::exchange(waiters, {})) {
        if (waiter.owner.IsExpired()) {
            waiter.coroutine.destroy();
        } else {
            waiter.coroutine.resume();
        }
    }
}

void TaskState::Abandon() {
    status = Status::Abandoned;
    for (const Waiter& waiter : std::exchange(waiters, {})) {
        // Destroying a coroutine drops its own task's source, which can abandon that task's
        // waiters in turn.
        waiter.coroutine.destroy();
    }
}

void TaskState::AddWaiter(std::coroutine_handle<> coroutine, Ref<Referable> owner) {
    if (status == Status::Abandoned) {
        coroutine.destroy();
    } else {
        waiters.push_back({coroutine, std::move(owner)});
    }
}

void TaskState::RethrowFailure() {
    if (error) {
        isErrorSeen = true;
        std::rethrow_exception(error);
    }
}

} // namespace Kelmo
