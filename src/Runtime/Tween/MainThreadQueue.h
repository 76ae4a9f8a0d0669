#pragma once

#include "Engine/Core/Action.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Kelmo {

/// Carries actions from any thread to the main one. Each runs once, in the order of posting.
class MainThreadQueue {
public:
    /// Any thread. An action that has an owner must have been made on the main thread.
    void Post(Action<> action);

    /// Runs what was posted before the call; what those post waits for the next. A failure does not stop the others,
    /// and the last one is rethrown at the end.
    void Drain();

private:
    std::mutex mutex;
    std::vector<Action<>> posted;
    /// Spares an idle frame the lock.
    std::atomic<bool> hasPosts = false;
};

} // namespace Kelmo
