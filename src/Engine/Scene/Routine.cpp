#include "Engine/Scene/Routine.h"

#include "Engine/Core/Log.h"

namespace Kelmo {

void Routine::promise_type::unhandled_exception() const {
    Log::Exception(std::current_exception());
}

const Wait* Routine::Step() const {
    handle.resume();
    return handle.done() ? nullptr : &handle.promise().wait;
}

} // namespace Kelmo
