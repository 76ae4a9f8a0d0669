#include "Engine/Core/Log.h"

#include "Engine/Core/Registry.h"

namespace Kelmo {
namespace {

struct LogState {
    Callbacks<const LogEntry&> listeners;
    bool isWriting = false;
};

} // namespace

Callbacks<const LogEntry&>& Log::Listeners() {
    return Global<LogState>().listeners;
}

void Log::Write(LogLevel level, std::string message) {
    auto* state = Registry::Find<LogState>();
    if (!state || std::exchange(state->isWriting, true)) {
        return;
    }
    // Logging must not throw. The report of a failing listener is dropped like any other line logged from here.
    RunLogged([&] { state->listeners({level, std::move(message)}); });
    state->isWriting = false;
}

void Log::Exception(const std::exception_ptr& error) {
    Write(LogLevel::Exception, MessageOf(error));
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown exception";
    }
}

} // namespace Kelmo
