#pragma once

#include "Engine/Core/Callbacks.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace Kelmo {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
};

/// The application's log; main thread only. With no application running, lines go nowhere.
namespace Log {

/// Hears every line. What a listener itself logs is dropped.
Callbacks<const LogEntry&>& Listeners();

void Write(LogLevel level, std::string message);
void Exception(const std::exception_ptr& error);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log

std::string MessageOf(const std::exception_ptr& error);

/// Runs a callback on behalf of the frame loop: what it throws is logged and goes no further.
template <class F>
void RunLogged(F&& function) noexcept {
    try {
        std::forward<F>(function)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace Kelmo
