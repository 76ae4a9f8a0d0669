#pragma once

#include "Runtime/Singleton/ComponentHardBase.h"

namespace Kelmo {

class ISingleton {
public:
    virtual ~ISingleton() = default;

    /// Runs once, after the instance has woken.
    virtual void OnCreatedSingleton() = 0;
};

/// A `ComponentHardBase` that is told of its creation.
template <class T>
class ComponentSingleton : public ComponentHardBase<T>, public ISingleton {
    void OnInstanceMade() final { OnCreatedSingleton(); }
};

} // namespace Kelmo
