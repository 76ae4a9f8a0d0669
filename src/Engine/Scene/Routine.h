#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Kelmo {

/// What a routine or a task waits for.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime };

    static constexpr Wait NextFrame() { return {Kind::Frame}; }
    /// The end of this frame, after drawing; of the next one when it is the end already.
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static constexpr Wait Seconds(double seconds) { return {Kind::GameTime, seconds}; }
    static constexpr Wait UnscaledSeconds(double seconds) { return {Kind::RealTime, seconds}; }

    Kind kind = Kind::Frame;
    double seconds = 0;
};

/// Names a started routine, to stop it by. The default one names none.
enum class RoutineId : uint64_t {};

/// Work spread over frames: a coroutine that pauses with `co_yield Wait::...`. It does nothing until it is given to
/// `Component::StartRoutine`. Take parameters by value.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        std::suspend_always yield_value(Wait next) {
            wait = next;
            return {};
        }
        void return_void() const {}
        void unhandled_exception() const;

        Wait wait;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) {
            handle.destroy();
        }
    }

    /// Runs up to the next pause and gives what it waits for; null when it has ended. A failure is logged and ends it.
    const Wait* Step() const;

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

} // namespace Kelmo
