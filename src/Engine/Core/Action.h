#pragma once

#include "Engine/Core/Ref.h"

#include <functional>
#include <utility>

namespace Kelmo {

/// A callback that cannot outlive its owner: once the owner is gone, calling it does nothing. So does calling an
/// empty one. Copies are cheap and share one identity.
///
///     {this, &View::OnChanged}         a method; equal to any other action of that owner and method
///     {this, [this] { ... }}           a closure that runs only while `this` lives
///     {cell, [](Cell& self) { ... }}   a closure that is handed its owner; like a method, it follows a copied owner
///     [model] { ... }                  a closure that keeps alive all that it uses
///
/// A callable that has no use for the arguments may leave them all out.
template <class... Args>
class Action {
    template <class F, class... Self>
    static constexpr bool TAKES = std::invocable<F&, Self..., Args...> || std::invocable<F&, Self...>;

public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Action> && TAKES<F>)
    Action(F function) : body(std::make_shared<BodyOf<Referable, F>>(std::move(function))) {}

    template <class Owner, class F>
    Action(Owner* owner, F function)
        : owner(&dynamic_cast<Referable&>(*owner)), body(std::make_shared<BodyOf<Owner, F>>(std::move(function))) {}

    template <class Owner, class F>
    Action(const Ref<Owner>& owner, F function) : Action(&*owner, std::move(function)) {}

    /// False when a call would do nothing.
    explicit operator bool() const { return body && !owner.IsExpired(); }

    void operator()(Args... args) const {
        if (*this) {
            const auto running = body; // The call may overwrite this action.
            running->Call(owner.Get(), args...);
        }
    }

    bool operator==(const Action& other) const {
        return owner == other.owner && (body == other.body || (body && other.body && body->Equals(*other.body)));
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual void Call(Referable* owner, Args&... args) = 0;
        virtual bool Equals(const Body& other) const = 0;
    };

    template <class Owner, class F>
    struct BodyOf final : Body {
        explicit BodyOf(F function) : function(std::move(function)) {}

        void Call(Referable* owner, Args&... args) override {
            if constexpr (std::invocable<F&, Args&...>) {
                std::invoke(function, args...);
            } else if constexpr (std::invocable<F&>) {
                std::invoke(function);
            } else if constexpr (std::invocable<F&, Owner&, Args&...>) {
                std::invoke(function, DownCast<Owner>(*owner), args...);
            } else {
                std::invoke(function, DownCast<Owner>(*owner));
            }
        }

        bool Equals(const Body& other) const override {
            if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
                const auto* same = dynamic_cast<const BodyOf*>(&other);
                return same && same->function == function;
            } else {
                return false;
            }
        }

        F function;
    };

    Ref<Referable> owner;
    std::shared_ptr<Body> body;
};

} // namespace Kelmo
