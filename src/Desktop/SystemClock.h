/*
 * Serves the engine's clock interface from the system: steady seconds for waiting, calendar time
 * for dates.
 */
#pragma once

#include "Engine/Host/IClock.h"

namespace Kelmo {

class SystemClock : public IClock {
public:
    double Now() const override;
    void SleepUntil(double moment) override;
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset() const override;
};

} // namespace Kelmo
