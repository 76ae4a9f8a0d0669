/*
 * Keeps waiting objects by their anchors, in a queue for the order and in a set for the lookup,
 * which change together.
 */
#include "Runtime/Pooling/FreeList.h"

namespace Kelmo {

FreeList& FreeList::operator=(const FreeList&) {
    Clear();
    return *this;
}

void FreeList::Add(const Referable& object) {
    // The set holds bare addresses; the queue's shared pointers keep those anchors alive, so no
    // address is reused while listed.
    if (members.insert(object.GetAnchor().get()).second) {
        queue.push_back(object.GetAnchor());
    }
}

Referable* FreeList::TakeOldest() {
    Referable* oldest = nullptr;
    while (!oldest && !queue.empty()) {
        // The target of a destroyed object is null, so the loop drops its entry and tries the
        // next.
        oldest = queue.front()->target;
        members.erase(queue.front().get());
        queue.pop_front();
    }
    return oldest;
}

void FreeList::Clear() {
    queue.clear();
    members.clear();
}

} // namespace Kelmo
