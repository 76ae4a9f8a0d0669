#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Kelmo {

/// Holds all "process-wide" state, one value for each type, for the life of the `Application`. Values are made on first
/// use and destroyed in reverse order, so a test can launch, quit and launch again. One registry exists at a time.
class Registry {
public:
    Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry();

    /// The value of a type; null when it has not been made or no registry exists.
    template <class T>
    static T* Find() {
        return static_cast<T*>(SlotOf<T>);
    }

    template <class T, class... Args>
    static T& Make(Args&&... args) {
        Registry& registry = Current();
        auto value = std::make_shared<T>(std::forward<Args>(args)...);
        SlotOf<T> = value.get();
        registry.entries.push_back({&SlotOf<T>, value});
        return *value;
    }

private:
    struct Entry {
        void** slot;
        std::shared_ptr<void> value;
    };

    static Registry& Current();

    template <class T>
    static inline void* SlotOf = nullptr;

    std::vector<Entry> entries;
};

/// The running application's one `T`. Use it wherever a static variable would be.
template <class T>
T& Global() {
    T* existing = Registry::Find<T>();
    return existing ? *existing : Registry::Make<T>();
}

} // namespace Kelmo
