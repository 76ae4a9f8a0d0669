#include "Runtime/Tween/MainThreadQueue.h"

namespace Kelmo {

void MainThreadQueue::Post(Action<> action) {
    // The action is only moved: even asking whether it is empty would read its owner, which is the main thread's.
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
    hasPosts.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain() {
    if (!hasPosts.load(std::memory_order_acquire)) {
        return;
    }
    std::vector<Action<>> due;
    {
        const std::lock_guard lock(mutex);
        due.swap(posted);
        hasPosts.store(false, std::memory_order_release);
    }
    std::exception_ptr failure;
    for (const Action<>& action : due) {
        try {
            action();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace Kelmo
