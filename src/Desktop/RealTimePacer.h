#pragma once

#include "Desktop/SystemClock.h"

#include <algorithm>
#include <memory>

namespace Kelmo {

/// Tells an exchange with a real server how long to wait for it, so that a stepped clock does not outrun real time.
class RealTimePacer {
public:
    /// Without a stepped clock there is never anything to wait for.
    explicit RealTimePacer(std::shared_ptr<const IClock> clock)
        : steppedClock(std::move(clock)), offset(steppedClock ? steppedClock->Now() - realClock.Now() : 0) {}

    /// How far the stepped clock has run ahead since the pacer was made.
    std::chrono::milliseconds Lead() const {
        const double seconds = steppedClock ? steppedClock->Now() - offset - realClock.Now() : 0;
        return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(std::max(seconds, 0.0)));
    }

private:
    SystemClock realClock;
    std::shared_ptr<const IClock> steppedClock;
    double offset;
};

} // namespace Kelmo
