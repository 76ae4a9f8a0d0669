#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/RedirectScope.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Redraw.h"
#include "Engine/Scene/World.h"

namespace Kelmo {
namespace {

/// The components that changes of active state have yet to reach. Nested changes share it as a stack, so showing and
/// hiding allocates nothing.
struct PendingComponents {
    std::vector<Component*> stack;
};

} // namespace

SceneObject& SceneObject::Create(std::string name) {
    return Global<World>().ActiveRoot().CreateChild(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    child.isActiveInHierarchy = isActiveInHierarchy;
    return child;
}

SceneObject& SceneObject::Copy(SceneObject* parent) const {
    std::unique_ptr<SceneObject> made;
    {
        RedirectScope redirects;
        made = CopyStructure(redirects);
        CopyFieldsTo(*made);
    }
    made->name += "(Clone)";
    SceneObject& copy = (parent ? *parent : Global<World>().ActiveRoot()).Adopt(std::move(made));
    copy.RefreshActive();
    return copy;
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(RedirectScope& redirects) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name));
    copy->placement = placement;
    copy->positionZ = positionZ;
    copy->scaleZ = scaleZ;
    copy->isActive = isActive;
    redirects.Add(*this, *copy);
    for (const auto& child : children) {
        copy->Adopt(child->CopyStructure(redirects));
    }
    for (const auto& component : components) {
        redirects.Add(*component, copy->Attach(*component->copier));
    }
    return copy;
}

void SceneObject::CopyFieldsTo(SceneObject& copy) const {
    for (size_t i = 0; i < components.size(); ++i) {
        components[i]->copier->assign(*copy.components[i], *components[i]);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->CopyFieldsTo(*copy.children[i]);
    }
}

void SceneObject::ThrowUncopyable(const std::type_info& type) {
    throw std::logic_error("A " + TypeName(type) + " cannot be copied");
}

void SceneObject::Destroy() {
    Global<World>().DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(Global<World>().PersistentRoot());
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActive, active) == active) {
        return;
    }
    Redraw::Request();
    if (Holder()) {
        Holder()->NotifyLayoutChanged();
    }
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // A callback may rearrange the subtree, so its components are listed before any is called.
    auto& stack = Global<PendingComponents>().stack;
    const size_t first = stack.size();
    PropagateActive(stack);
    for (size_t i = first, end = stack.size(); i < end; ++i) {
        stack[i]->SyncLifeCycle();
    }
    stack.resize(first);
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    const bool active = isActive && (!Holder() || Holder()->isActiveInHierarchy);
    if (std::exchange(isActiveInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : components) {
        affected.push_back(component.get());
    }
    for (const auto& child : children) {
        child->PropagateActive(affected);
    }
}

SceneObject* SceneObject::Parent() const {
    return Holder() && Holder()->Holder() ? Holder() : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject& holder = parent ? *parent : SceneRoot();
    if (holder.IsWithin(*this)) {
        throw std::logic_error("'" + name + "' cannot be put under itself");
    }
    const Vec2 position = WorldPosition();
    const Vec2 scale = WorldScale();
    const Vec2 size = Size();
    const float rotation = WorldRotation();
    holder.Adopt(Detach());
    if (keep == Keep::World && holder.LocalToWorld().Inverse()) {
        SetSize(size);
        SetWorldPosition(position);
        SetLocalScale(scale / holder.WorldScale());
        SetWorldRotation(rotation);
    }
    RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (Holder() && Holder()->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const ChildList& siblings = Holder()->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    ChildList& siblings = Holder()->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, Holder()->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    Redraw::Request();
    Holder()->NotifyLayoutChanged();
}

SceneObject& SceneObject::SceneRoot() {
    return Holder() ? Holder()->SceneRoot() : *this;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children.emplace_back(std::move(child));
    adopted.parentTransform = this;
    adopted.OnResized();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    SceneObject& holder = *Holder();
    const auto place = holder.children.begin() + SiblingIndex();
    auto self = std::move(*place);
    holder.children.erase(place);
    parentTransform = nullptr;
    Redraw::Request();
    holder.NotifyLayoutChanged();
    return self;
}

Component& SceneObject::Attach(const Component::Copier& copier) {
    Component& component = *components.emplace_back(copier.create());
    component.object = this;
    component.copier = &copier;
    return component;
}

void SceneObject::OnMoved() {
    Redraw::Request();
    // Whatever is below a stale object is stale already.
    if (!std::exchange(isWorldStale, true)) {
        for (const auto& child : children) {
            child->OnMoved();
        }
    }
}

void SceneObject::OnResized() {
    OnMoved();
    MarkLayoutChanged();
    for (const auto& child : children) {
        if (child->AnchorMin() != child->AnchorMax()) {
            child->OnResized();
        }
    }
}

void SceneObject::MarkLayoutChanged() {
    NotifyLayoutChanged();
    if (Holder()) {
        Holder()->NotifyLayoutChanged();
    }
}

void SceneObject::NotifyLayoutChanged() {
    for (const auto& component : components) {
        component->OnLayoutChanged();
    }
}

} // namespace Kelmo
