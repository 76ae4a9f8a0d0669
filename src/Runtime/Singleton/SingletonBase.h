#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Registry.h"

#include <utility>

namespace Kelmo {

class ISingletonObject {
public:
    virtual ~ISingletonObject() = default;

    /// Runs once, right after the instance was made; `Instance` already gives it.
    virtual void Initialize() = 0;
};

/// A plain object made on first use, for the life of the application: `class Bank : public SingletonBase<Bank>`.
/// It is `Referable`, so it can own actions and tasks.
template <class T>
class SingletonBase : public Referable, public ISingletonObject {
public:
    /// Creation is tried once. Throws inside `T`'s constructor, and ever after that constructor has thrown.
    static T& Instance() {
        Slot& slot = Global<Slot>();
        if (!std::exchange(slot.isInit, true)) {
            slot.instance = std::make_unique<T>();
            static_cast<ISingletonObject&>(*slot.instance).Initialize();
        }
        if (!slot.instance) {
            throw MissingObject(typeid(T));
        }
        return *slot.instance;
    }

    static bool IsCreated() { return Global<Slot>().instance != nullptr; }

private:
    struct Slot {
        std::unique_ptr<T> instance;
        bool isInit = false;
    };
};

} // namespace Kelmo
