/*
 * Measures waiting time on the steady clock, which changes of the system time do not move, and
 * takes the zone's offset from the C library.
 */
#include "Desktop/SystemClock.h"

#include <ctime>
#include <thread>

namespace Kelmo {

double SystemClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepUntil(double moment) {
    // A moment already past gives a negative span, which returns without sleeping.
    std::this_thread::sleep_for(std::chrono::duration<double>(moment - Now()));
}

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace Kelmo
