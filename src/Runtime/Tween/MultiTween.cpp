/*
 * Keeps a stack of open groups while a tree of tweens is built. Opening a group makes it a child
 * of the innermost open one and pushes it; closing pops it, after a check that the type matches.
 * The first group opened is the root, which is handed out once the stack is empty.
 */
#include "Runtime/Tween/MultiTween.h"

#include "Runtime/Tween/ZefTween.h"

#include <fmt/format.h>

namespace Kelmo {

Tween& MultiTween::StartSequance(TweenSite site) {
    return Open(ZefTween::Sequance(std::move(site)));
}

Tween& MultiTween::StartSpwan(SpawnType spawnType, TweenSite site) {
    return Open(ZefTween::Spawn(spawnType, std::move(site)));
}

void MultiTween::EndSequance() {
    Close(TweenType::Sequance);
}

void MultiTween::EndSpawn() {
    Close(TweenType::Spawn);
}

void MultiTween::Sequance(const std::function<void()>& addChildren, TweenSite site) {
    StartSequance(std::move(site));
    addChildren();
    EndSequance();
}

Tween& MultiTween::Current() const {
    if (groupTween.empty()) {
        throw std::out_of_range("MultiTween Current not found");
    }
    return *groupTween.back();
}

Tween& MultiTween::Make() {
    if (!groupTween.empty()) {
        throw std::logic_error(fmt::format("MultiTween Count is {}", groupTween.size()));
    }
    // Giving up the root frees the builder, as the next group opened then becomes a new root.
    return *std::exchange(mother, nullptr);
}

Tween& MultiTween::Open(Tween& group) {
    if (!mother) {
        mother = group;
    }
    // The new group is not on the stack yet, so the current one is still its parent.
    if (!groupTween.empty()) {
        AddChild(group);
    }
    return *groupTween.emplace_back(group);
}

void MultiTween::Close(TweenType type) {
    if (Current().Type() != type) {
        throw std::logic_error(fmt::format("Current Tween is not {}", NameOf(type)));
    }
    groupTween.pop_back();
}

} // namespace Kelmo
