#pragma once

#include "Engine/Core/Callbacks.h"
#include "Engine/Core/Log.h"

#include <ranges>

namespace Kelmo {

/// A cursor over a list, which it does not copy and which must outlive it. Outside the list the current element is
/// `T{}`, so `T` is best a pointer or a handle.
template <class T>
class ListValueSelector {
public:
    template <std::ranges::random_access_range List>
    explicit ListValueSelector(List& list)
        : count([&list] { return static_cast<int>(std::ranges::distance(list)); }),
          elementAt([&list](int at) -> T { return std::ranges::begin(list)[at]; }) {}

    const T& Current() const { return current; }
    void SetCurrent(T value) {
        current = value;
        OnChangedValueActions(value);
    }

    /// The index moves even when it leaves the list.
    void SelectAt(int at) {
        index = at;
        const bool isInside = at >= 0 && at < count();
        if (!isInside) {
            Log::Info("overload");
        }
        SetCurrent(isInside ? elementAt(at) : T{});
    }
    void SelectNext() { SelectAt(index + 1); }
    void SelectPrev() { SelectAt(index - 1); }
    void SelectFirst() { SelectAt(0); }
    void SelectLast() { SelectAt(count() - 1); }

    bool HasNext() const { return index < count() - 1; }
    bool HasPrev() const { return index > 0; }

    void ClearNotifyAndBinding() { OnChangedValueActions.Clear(); }

    /// Raised after every selection.
    Callbacks<const T&> OnChangedValueActions;

private:
    std::function<int()> count;
    std::function<T(int)> elementAt;
    int index = 0;
    T current{};
};

} // namespace Kelmo
