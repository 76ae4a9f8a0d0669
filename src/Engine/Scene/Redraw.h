#pragma once

#include "Engine/Core/Registry.h"

#include <concepts>
#include <utility>

namespace Kelmo {

/// Whether anything that the picture depends on has changed since the renderer last built a frame. Every write that
/// can change what is drawn asks for a redraw: placing, showing, hiding, making, destroying and reordering objects,
/// enabling components, and the `Shown` fields of what draws. A frame that nobody asked for is not built.
class Redraw {
public:
    static void Request() {
        if (auto* state = Registry::Find<Redraw>()) {
            state->isRequested = true;
        }
    }

    /// Whether a redraw was asked for since the last call.
    static bool Take() { return std::exchange(Global<Redraw>().isRequested, false); }

private:
    bool isRequested = true;
};

/// A field that what is drawn depends on: storing a different value asks for a redraw. It reads as its value.
template <std::equality_comparable T>
class Shown {
    static constexpr bool IS_POINTER = requires(const T& pointer) { pointer.operator->(); };

public:
    Shown() = default;
    // Both ways implicit: it stands for its value.
    Shown(T value) : value(std::move(value)) {}

    Shown& operator=(T other) {
        if (!(value == other)) {
            value = std::move(other);
            Redraw::Request();
        }
        return *this;
    }

    operator const T&() const { return value; }
    const T& Get() const { return value; }

    // A pointer is looked through, as a pointer would be; anything else shows its members.
    decltype(auto) operator*() const
        requires IS_POINTER
    {
        return *value;
    }
    decltype(auto) operator->() const {
        if constexpr (IS_POINTER) {
            return (value);
        } else {
            return &value;
        }
    }
    explicit operator bool() const
        requires IS_POINTER
    {
        return static_cast<bool>(value);
    }

    // Numbers and enumerations compare as their values do.
    bool operator==(const Shown& other) const
        requires(!std::is_scalar_v<T>)
    {
        return value == other.value;
    }
    bool operator==(const T& other) const
        requires(!std::is_scalar_v<T>)
    {
        return value == other;
    }
    bool operator==(std::nullptr_t) const
        requires IS_POINTER
    {
        return value == nullptr;
    }

    /// For a change in place; it asks for a redraw whether or not anything changes.
    T& Edit() {
        Redraw::Request();
        return value;
    }

private:
    T value{};
};

} // namespace Kelmo
