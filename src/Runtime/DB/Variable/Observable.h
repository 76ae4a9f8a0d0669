#pragma once

#include "Engine/Core/Callbacks.h"

namespace Kelmo {

/// The subscribers of a `Subject`, which derives from this. Every setter of a subject notifies them, whether or not the
/// value changed; no constructor does, and a copy has no subscribers.
template <class Subject>
class Observable {
public:
    using Listener = Action<const Subject&>;

    /// With `needFirstCall`, this listener alone is also called at once.
    void Subscribe(Listener listener, bool needFirstCall = false) const {
        if (needFirstCall) {
            onChangedValueActions.Add(listener);
            listener(static_cast<const Subject&>(*this));
        } else {
            onChangedValueActions.Add(std::move(listener));
        }
    }

    void Unsubscribe(const Listener& listener) const { onChangedValueActions.Remove(listener); }
    void NotifyChanged() const { onChangedValueActions(static_cast<const Subject&>(*this)); }

private:
    mutable Callbacks<const Subject&> onChangedValueActions;
};

} // namespace Kelmo
