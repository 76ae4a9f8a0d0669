#pragma once

#include "Engine/Core/TaskState.h"

#include <optional>
#include <utility>
#include <variant>

namespace Kelmo {

template <class T>
class TaskPromise;
template <class T>
class TaskSource;

/// A result that comes later, on the main thread. A coroutine that returns one starts at once and goes on by itself:
/// dropping the task is "fire and forget", and a failure that nobody awaits is logged.
///
/// A coroutine that is a method of a `Referable` stops for good at its current wait when that object is destroyed, and
/// so do the coroutines that await it. Take parameters by value, and do not write a capturing lambda as a coroutine:
/// neither references nor captures survive a wait.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    bool IsDone() const { return state->IsDone(); }

    /// The value of a finished task; rethrows its failure.
    T GetResult() const {
        if (!IsDone()) {
            throw std::logic_error("The task has not finished");
        }
        state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            return *state->value;
        }
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return GetResult(); }
    template <class U>
    void await_suspend(std::coroutine_handle<TaskPromise<U>> waiter) const {
        const auto shared = state; // Destroying the waiter destroys this task too.
        shared->AddWaiter(waiter, waiter.promise().owner);
    }

private:
    friend class TaskSource<T>;

    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct State : TaskState {
        std::optional<Value> value;
    };

    explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

/// Makes a task out of a callback. The first result counts. When the last copy of a source goes without one, whatever
/// awaits its task is stopped.
template <class T = void>
class TaskSource {
    using State = typename Task<T>::State;

public:
    Task<T> GetTask() const { return Task<T>(producer->state); }

    void SetResult(typename Task<T>::Value value = {}) const {
        if (const auto state = producer->state; state->IsPending()) {
            state->value.emplace(std::move(value));
            state->Finish(nullptr);
        }
    }

    void SetException(std::exception_ptr error) const {
        if (const auto state = producer->state; state->IsPending()) {
            state->Finish(std::move(error));
        }
    }

private:
    struct Producer {
        ~Producer() {
            if (state->IsPending()) {
                state->Abandon();
            }
        }
        std::shared_ptr<State> state = std::make_shared<State>();
    };

    std::shared_ptr<Producer> producer = std::make_shared<Producer>();
};

/// The half of a coroutine's promise that differs between `co_return value` and `co_return`.
template <class T>
struct TaskReturn {
    void return_value(T value) { source.SetResult(std::move(value)); }
    TaskSource<T> source;
};

template <>
struct TaskReturn<void> {
    void return_void() const { source.SetResult(); }
    TaskSource<> source;
};

template <class T>
class TaskPromise : public TaskReturn<T> {
public:
    TaskPromise() = default;
    /// Chosen for a coroutine whose object, or first parameter, is a `Referable`.
    template <std::derived_from<Referable> Owner, class... Parameters>
    explicit TaskPromise(Owner& self, const Parameters&...)
        : owner(const_cast<Referable*>(static_cast<const Referable*>(&self))) {}

    Task<T> get_return_object() const { return this->source.GetTask(); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { this->source.SetException(std::current_exception()); }

    Ref<Referable> owner;
};

/// A task that has its value already.
template <class T>
Task<T> ReadyTask(T value) {
    const TaskSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

/// Ends when every task has ended, and then rethrows the first failure among them.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr firstFailure;
    for (const Task<T>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

} // namespace Kelmo
