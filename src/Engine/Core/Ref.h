#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Kelmo {

class Referable;

/// Thrown when an empty `Ref` is used.
class MissingObject : public std::logic_error {
public:
    explicit MissingObject(const std::type_info& type);
};

/// What all handles to one object share. It outlives the object.
struct Anchor {
    Referable* target = nullptr;
    /// Set only while the object is being copied; see `RedirectScope`.
    std::shared_ptr<Anchor> redirect;
};

/// The base of whatever a `Ref`, an `Action` or a `Task` may point at. A copy has an identity of its own.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable() {
        if (anchor) {
            anchor->target = nullptr;
        }
    }

    const std::shared_ptr<Anchor>& GetAnchor() const;

private:
    mutable std::shared_ptr<Anchor> anchor;
};

/// The object as a `T`, which it is known to be: its own class, a base, or an interface that it implements.
template <class T>
T& DownCast(Referable& object) {
    if constexpr (requires { static_cast<T*>(&object); }) {
        return static_cast<T&>(object);
    } else {
        return dynamic_cast<T&>(object);
    }
}

/// A checked handle: it reads as empty once its target is destroyed, and throws when used empty.
/// `T` is a `Referable` or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : anchor(target ? AsReferable(*target).GetAnchor() : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : anchor(other.anchor) {}

    Ref(const Ref& other) : anchor(other.AnchorForCopy()) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) {
        anchor = other.AnchorForCopy();
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() = default;

    explicit operator bool() const { return anchor && anchor->target; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) {
            throw MissingObject(typeid(T));
        }
        return DownCast<T>(*anchor->target);
    }

    /// The target or null. The pointer is for use on the spot, never for keeping.
    T* Get() const { return *this ? &DownCast<T>(*anchor->target) : nullptr; }

    /// The same target as a `U`; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    /// True when the handle was given a target, and that target has been destroyed since.
    bool IsExpired() const { return anchor && !anchor->target; }

    bool operator==(const Ref& other) const { return Target() == other.Target(); }

private:
    template <class>
    friend class Ref;

    template <class U>
    static const Referable& AsReferable(const U& target) {
        return dynamic_cast<const Referable&>(target);
    }

    Referable* Target() const { return anchor ? anchor->target : nullptr; }
    const std::shared_ptr<Anchor>& AnchorForCopy() const {
        return anchor && anchor->redirect ? anchor->redirect : anchor;
    }

    std::shared_ptr<Anchor> anchor;
};

} // namespace Kelmo
