// The half of `TweenPool` that holds a scene's groups.

#include "Engine/Core/Strings.h"
#include "Runtime/Tween/TweenPool.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {

// Copies the groups of a locked pool. From a pool that is not locked, only the base component's
// state is taken over and this pool's own tweens stay.
TweenPool& TweenPool::operator=(const TweenPool& other) {
    Component::operator=(other);
    // Without the check for itself, clearing TweenList below would destroy the tweens about to be
    // copied.
    if (this == &other || !other.IsLocked) {
        return *this;
    }
    IsLocked = true;
    GroupIdList = other.GroupIdList;
    InitialList = other.InitialList;
    nextId = other.nextId;
    TweenList.clear();
    for (const auto& source : other.TweenList) {
        // Each tween is copied into an object of its own and pointed at this pool, so the two
        // pools share no tween.
        Tween& copy = *TweenList.emplace_back(std::make_unique<Tween>(*source));
        copy.pool = this;
        copy.IsPlaying = false;
    }
    return *this;
}

Tween& TweenPool::AddGroup() {
    Tween& group = ZefTween::Sequance(*this);
    group.Name = "Group" + std::to_string(group.Id);
    GroupIdList.push_back(group.Id);
    return group;
}

Tween& TweenPool::AddGroup(std::string name, std::vector<InitialInformation> initialStates,
                           const std::function<void(Tween&)>& fill) {
    IsLocked = true;
    Tween& group = AddGroup();
    group.Name = std::move(name);
    InitialList.push_back({group.Id, std::move(initialStates)});
    // The scope is built before fill runs and ends after it returns, so it covers just the tweens
    // that fill makes.
    const DefaultPoolScope scope(*this);
    fill(group);
    return group;
}

// Remove comes last, because both erasures still read the group's id.
void TweenPool::RemoveGroup(Tween& group) {
    std::erase(GroupIdList, group.Id);
    std::erase_if(InitialList, [&](const InitialInformations& states) { return states.TargetTweenId == group.Id; });
    group.Remove();
}

// Null when the group was added without states. The pointer leads into InitialList, so adding or
// removing a group can invalidate it.
const InitialInformations* TweenPool::GetInitialInformations(int groupId) const {
    const auto found = std::ranges::find(InitialList, groupId, &InitialInformations::TargetTweenId);
    return found == InitialList.end() ? nullptr : &*found;
}

void TweenPool::ApplyInitialInformation(int groupId) const {
    if (const InitialInformations* states = GetInitialInformations(groupId)) {
        states->Apply();
    }
}

// Climbs from the target to the pool's object and joins the names on the way back, as in
// "Root/Panel/Icon".
std::string TweenPool::GetTargetPath(const Ref<SceneObject>& target) const {
    if (!target || !target->IsWithin(Object())) {
        return "";
    }
    return target.Get() == &Object() ? target->name : GetTargetPath(target->Parent()) + "/" + target->name;
}

Ref<SceneObject> TweenPool::GetTargetObject(std::string_view path) const {
    SceneObject* reached = &Object();
    const auto names = Split(path, '/');
    // Starts at 1 because the first name is the pool's own object. Among children of the same name
    // the first is taken, and an unknown name ends the walk with null.
    for (size_t i = 1; reached && i < names.size(); ++i) {
        const auto& children = reached->Children();
        const auto child = std::ranges::find(children, names[i], &SceneObject::name);
        reached = child == children.end() ? nullptr : child->get();
    }
    return reached;
}

void TweenPool::RefindAllTargetObject() {
    throw std::logic_error("[ZefTween] for Editor method");
}

} // namespace Kelmo
