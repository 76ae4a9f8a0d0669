#pragma once

#include <chrono>

namespace Kelmo {

class IClock {
public:
    virtual ~IClock() = default;

    /// Seconds from some fixed moment; never runs backwards.
    virtual double Now() const = 0;
    virtual void SleepUntil(double moment) = 0;

    /// The wall clock, which the user may set.
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    /// Local time minus UTC, now.
    virtual std::chrono::seconds UtcOffset() const = 0;
};

} // namespace Kelmo
