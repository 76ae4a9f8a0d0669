#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/DB/ModelBinder.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// Refills an amount, such as lives, by one unit every so many seconds of `ServerTimeManager`'s clock. All that has to
/// last is in the owner's two variables, so another one that is set up with them goes on where this one stopped.
class TimeRefillManager : public Component {
public:
    /// `onRefill` runs whenever the time stamp was set: the moment to save both variables.
    void Setup(IVariable& targetCount, int max, int refillTimeSec, IVariable& lastTimestamp, Action<> onRefill);

    bool IsMax() const { return CurrentCount->AsInt() >= MaxCount; }
    /// Until the next unit.
    int LeftRefillSecond() const;
    /// "04:09" or "1:02:03"; empty at the maximum.
    std::string LeftRefillTime() const;

    int MaxCount = 5;
    /// Seconds for each unit. Nothing is refilled unless it is above 0.
    int RefillTime = 0;
    /// The progress toward the next unit: thousandths, from 0 to below 1.
    FloatVariable FillRate;
    /// When the wait for the next unit began, as `TimestampUnix`.
    Ref<IVariable> LastTimestamp;
    Ref<IVariable> CurrentCount;

protected:
    void Update() override;

private:
    void OnCountChanged();
    void RestartTimer();

    Action<> onRefillCallback;
    ModelBinder binder;
};

} // namespace Kelmo
