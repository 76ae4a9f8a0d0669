#pragma once

#include "Engine/Core/Ref.h"

#include <deque>
#include <unordered_set>

namespace Kelmo {

/// The objects that wait in a pool, oldest first. None is listed twice, and a destroyed one is dropped when its turn
/// comes. A copy of the list is empty, so that two pools never hand out the same object.
class FreeList {
public:
    FreeList() = default;
    FreeList(const FreeList&) {}
    FreeList(FreeList&&) = default;
    FreeList& operator=(const FreeList&);
    FreeList& operator=(FreeList&&) = default;
    ~FreeList() = default;

    bool Contains(const Referable& object) const { return members.contains(object.GetAnchor().get()); }
    void Add(const Referable& object);
    /// Null when no living object waits.
    Referable* TakeOldest();
    void Clear();

private:
    std::deque<std::shared_ptr<Anchor>> queue;
    std::unordered_set<const Anchor*> members;
};

} // namespace Kelmo
