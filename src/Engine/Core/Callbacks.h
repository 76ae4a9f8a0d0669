#pragma once

#include "Engine/Core/Action.h"
#include "Engine/Core/Counted.h"

#include <algorithm>
#include <vector>

namespace Kelmo {

/// Names the entries of all lists of callbacks, for counting them.
struct Subscription;

/// The one list of callbacks. A call runs them in order, over the list as it stood when the call began, so a callback
/// may change the list or destroy its holder. Calling allocates nothing.
///
/// Scenes `Wire` handlers and scripts `Add` them: a copy of the list keeps only the wired ones.
template <class... Args>
class Callbacks {
public:
    Callbacks() = default;
    Callbacks(const Callbacks& other) : entries(other.CopyWired()) {}
    Callbacks(Callbacks&&) noexcept = default;
    Callbacks& operator=(const Callbacks& other) {
        entries = other.CopyWired();
        return *this;
    }
    Callbacks& operator=(Callbacks&&) noexcept = default;
    ~Callbacks() = default;

    void Add(Action<Args...> action) { Append({std::move(action), false}); }
    /// For a method, or a closure that is handed its owner: what a closure captures would not follow a copy.
    void Wire(Action<Args...> action) { Append({std::move(action), true}); }

    /// Removes the latest entry that equals the action, if there is one.
    void Remove(const Action<Args...>& action) {
        if (!entries) {
            return;
        }
        List& list = Editable();
        const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Entry& e) { return e.action == action; });
        if (found != list.rend()) {
            list.erase(std::next(found).base());
        }
    }

    /// Removes every added handler. The wired ones stay.
    void Clear() {
        if (entries) {
            std::erase_if(Editable(), [](const Entry& entry) { return !entry.isWired; });
        }
    }

    size_t Count() const { return entries ? entries->size() : 0; }
    bool IsEmpty() const { return Count() == 0; }
    bool HasWired() const { return entries && std::ranges::any_of(*entries, &Entry::isWired); }

    void operator()(Args... args) const {
        if (IsEmpty()) {
            return;
        }
        const auto snapshot = entries;
        for (const Entry& entry : *snapshot) {
            entry.action(args...);
        }
    }

private:
    struct Entry {
        Action<Args...> action;
        bool isWired;
        [[no_unique_address]] Counted<Subscription> counted;
    };
    using List = std::vector<Entry>;

    /// A running call shares the list; whoever edits it then gets a new one.
    List& Editable() {
        if (!entries) {
            entries = std::make_shared<List>();
        } else if (entries.use_count() > 1) {
            entries = std::make_shared<List>(*entries);
        }
        return *entries;
    }

    void Append(Entry entry) {
        if (!entry.action) {
            return;
        }
        List& list = Editable();
        if (list.size() == list.capacity()) {
            std::erase_if(list, [](const Entry& old) { return !old.action; });
        }
        list.push_back(std::move(entry));
    }

    std::shared_ptr<List> CopyWired() const {
        if (!HasWired()) {
            return nullptr;
        }
        auto wired = std::make_shared<List>();
        std::ranges::copy_if(*entries, std::back_inserter(*wired), &Entry::isWired);
        return wired;
    }

    std::shared_ptr<List> entries;
};

} // namespace Kelmo
