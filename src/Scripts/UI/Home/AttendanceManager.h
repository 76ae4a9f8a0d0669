#pragma once

#include "Runtime/DB/Variable/VariableBase.h"
#include "Runtime/Singleton/SingletonBase.h"

namespace Kelmo {

class DateTime;

/// The streak of calendar days on which the player has checked in. Every change is saved at once.
class AttendanceManager : public SingletonBase<AttendanceManager> {
public:
    void Initialize() override;

    int Count() const;
    /// Whether `Attendance` would check in now.
    bool IsDue() const;
    /// Checks in. False, with nothing changed, when that was done today or the clock is behind the last check-in.
    bool Attendance();
    /// Sets the streak, with today checked in.
    void Reset(int count);

private:
    static DateTime Today();
    DateTime LastDay() const;

    std::shared_ptr<IVariable> lastCheckDate;
    std::shared_ptr<IVariable> lastCheckCount;
};

} // namespace Kelmo
