#pragma once

#include "Engine/Core/Action.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {

/// A handler to give to the ads network. Any thread may call it; `step` then runs on the main thread, if `owner` still
/// lives.
template <class... Args, class Step>
std::function<void(Args...)> OnMainThread(Referable* owner, Step step) {
    ZefTween::DefaultPool(); // Only the main thread may make it.
    return [action = Action<Args...>(owner, std::move(step))](Args... args) {
        ZefTween::RunOnMainThread([action, args...] { action(args...); });
    };
}

} // namespace Kelmo
