#pragma once

#include "Engine/Core/Ref.h"

#include <coroutine>
#include <exception>
#include <vector>

namespace Kelmo {

/// What a task's producer and its waiters share, apart from the value. It owns the coroutines that wait for it.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    /// Logs a failure that nobody looked at.
    ~TaskState();

    bool IsPending() const { return status == Status::Pending; }
    bool IsDone() const { return status == Status::Done; }

    /// Resumes the waiters, in order, inside this call.
    void Finish(std::exception_ptr failure);
    /// The result will never come: the waiters are destroyed where they stand.
    void Abandon();

    /// Takes over a suspended coroutine, which is resumed only while `owner` has not expired.
    void AddWaiter(std::coroutine_handle<> coroutine, Ref<Referable> owner);
    void RethrowFailure();

private:
    enum class Status { Pending, Done, Abandoned };

    struct Waiter {
        std::coroutine_handle<> coroutine;
        Ref<Referable> owner;
    };

    Status status = Status::Pending;
    std::vector<Waiter> waiters;
    std::exception_ptr error;
    bool isErrorSeen = false;
};

} // namespace Kelmo
