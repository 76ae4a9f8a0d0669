#pragma once

#include "Engine/Core/Counted.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

#include <string>
#include <vector>

namespace Kelmo {

class RedirectScope;

/// What a change of parent leaves as it was.
enum class Keep { World, Local };

/// A node of a scene: a transform, components and children. Its parent owns it; everything else holds a `Ref`.
/// Objects are freed only at the end of a frame, so a plain reference is good for the call that obtained it.
class SceneObject final : public Transform {
public:
    using ChildList = std::vector<std::unique_ptr<SceneObject>>;
    using ComponentList = std::vector<std::unique_ptr<Component>>;

    /// A new, active object at the top of the active scene.
    static SceneObject& Create(std::string name);
    SceneObject& CreateChild(std::string name);

    /// A copy of the whole subtree, named with "(Clone)", with the same local placement, active if this object is.
    /// It becomes the last child of `parent`, or goes to the top of the active scene.
    SceneObject& Copy(SceneObject* parent = nullptr) const;

    /// At the end of the frame, with all below it.
    void Destroy();
    /// Moves the object out of its scene, to where scene loads do not reach.
    void KeepAcrossScenes();

    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    /// Null at the top of a scene.
    SceneObject* Parent() const;
    /// Makes this the last child of `parent`; null is the top of its scene. Under a parent whose scale is 0 the local
    /// placement is kept whatever is asked.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    void SetParent(SceneObject& parent, Keep keep = Keep::World) { SetParent(&parent, keep); }
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Not to be walked across a call that may add, remove or reorder children.
    const ChildList& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    /// An index outside the list means its nearer end.
    void SetSiblingIndex(int index);

    /// On an active object the component wakes at once, after `setUp` has set its fields.
    template <class T, std::invocable<T&> SetUp = void(*)(T&)>
    T& AddComponent(SetUp setUp = [](T&) {}) {
        auto& component = static_cast<T&>(Attach(COPIER<T>));
        setUp(component);
        static_cast<Component&>(component).SyncLifeCycle();
        return component;
    }

    const ComponentList& Components() const { return components; }

    // In the searches `T` may be an interface. They cover hidden objects, begin with this one, and give null for none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !Parent() ? own : Parent()->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren() const {
        T* match = GetComponent<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child) {
            match = (*child)->GetComponentInChildren<T>();
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        AppendComponents(matches);
        return matches;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> matches;
        VisitSubtree([&](const SceneObject& object) { object.AppendComponents(matches); });
        return matches;
    }

    /// Like `GetComponent`, but throws when there is none.
    template <class T>
    T& RequireComponent() const {
        return *Ref<T>(GetComponent<T>());
    }

    /// Visits this object and all below it, parents first. The visitor must not change the hierarchy.
    template <class Visitor>
    void VisitSubtree(const Visitor& visit) const {
        visit(*this);
        for (const auto& child : children) {
            child->VisitSubtree(visit);
        }
    }

    /// Tells this object's components, and its parent's, that a size they may lay out by has changed.
    void MarkLayoutChanged();

    std::string name;

private:
    friend class World;

    [[noreturn]] static void ThrowUncopyable(const std::type_info& type);

    template <class T>
    static constexpr Component::Copier COPIER{
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        []([[maybe_unused]] Component& copy, [[maybe_unused]] const Component& source) {
            if constexpr (std::is_copy_assignable_v<T>) {
                static_cast<T&>(copy) = static_cast<const T&>(source);
            } else {
                ThrowUncopyable(typeid(T));
            }
        }};

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    template <class T>
    void AppendComponents(std::vector<T*>& matches) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
            }
        }
    }

    void OnMoved() override;
    void OnResized() override;
    void NotifyLayoutChanged();

    /// The parent, which at the top of a scene is the scene's hidden root.
    SceneObject* Holder() const { return static_cast<SceneObject*>(parentTransform); }
    SceneObject& SceneRoot();
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(const Component::Copier& copier);

    /// Brings the subtree's active state up to date, and then the life cycle of its components.
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);

    std::unique_ptr<SceneObject> CopyStructure(RedirectScope& redirects) const;
    void CopyFieldsTo(SceneObject& copy) const;

    ChildList children;
    ComponentList components;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    [[no_unique_address]] Counted<SceneObject> counted;
};

} // namespace Kelmo
