#pragma once

#include "Runtime/Tween/Authored/InitialInformation.h"
#include "Runtime/Tween/TweenTracker.h"

#include <map>

namespace Kelmo {

/// Owns tweens, advances them once a frame in the order of their slots, and reuses the lowest slot that has come to
/// rest. `ZefTween` keeps one for the whole application; a scene may place its own, with groups to play by name:
///
///     pool.AddGroup("Wave", {Initially::Scale(star, {0, 0})}, [&](Tween& sequence) {
///         sequence.AddChild(ZefTween::MoveLocalX(hand, -50, 50, 0.4f).SetEase(EaseType::InOutQuad))
///             .AddChild(ZefTween::Scale(star, {0, 0}, {1, 1}, 0.2f));
///     });
///     ...
///     pool->GetTween("Wave").Play();
class TweenPool : public Component {
public:
    TweenPool() = default;
    /// A copy of a locked pool has its groups, at rest; a copy of any other is empty.
    TweenPool& operator=(const TweenPool& other);

    /// A blank tween with a new id, already playing.
    Tween& CreateModel();
    /// Advances every playing tween that was not made in this frame. One that throws is reported and plays on, and the
    /// last such error is rethrown at the end.
    void RunPass();

    /// Cancels every playing tween whose target is that object.
    void Cancel(const Ref<SceneObject>& object);
    void CancelAll();

    // The searches throw when they find nothing.
    Tween& GetTween(int id) const { return *AtSlot(GetTweenIndex(id)); }
    Tween& GetTween(std::string_view name) const;
    int GetTweenIndex(int id) const;
    int GetIndex(const Tween& tween) const;

    /// A tracker that the pool keeps under that key.
    TweenTracker& GetTracker(const std::string& key) { return trackers[key]; }

    static void AddTween(Tween& group, Tween& tween) { group.AddChild(tween); }
    static void AddChildTween(Tween& parent, Tween& child) { parent.AddChild(child); }
    /// Later tweens move down a slot.
    void RemoveTween(Tween& tween);
    void RemoveTween(Tween& group, Tween& child);
    void DontDestroy() const { Object().KeepAcrossScenes(); }

    /// A new, empty sequence named "Group" and its id.
    Tween& AddGroup();
    /// Authors a sequence and locks the pool. While `fill` runs, this is the pool that the factories use.
    Tween& AddGroup(std::string name, std::vector<InitialInformation> initialStates,
                    const std::function<void(Tween& sequence)>& fill);
    Tween& GetGroup(int groupIndex) const { return GetTween(GroupIdList.at(static_cast<size_t>(groupIndex))); }
    void RemoveGroup(Tween& group);

    /// Null when the group has no initial states.
    const InitialInformations* GetInitialInformations(int groupId) const;
    void ApplyInitialInformation(int groupId) const;

    /// The names from the pool's object down to the target, joined by "/"; empty when it is not below.
    std::string GetTargetPath(const Ref<SceneObject>& target) const;
    Ref<SceneObject> GetTargetObject(std::string_view path) const;
    /// These two belong to a scene editor. In a running application they throw.
    [[noreturn]] static void RefindAllTargetObject();
    [[noreturn]] static void RefindTargetObject(const Tween& /*group*/) { RefindAllTargetObject(); }

    /// Finished tweens keep their data, to be played again, and no slot is reused.
    bool IsLocked = false;
    std::vector<int> GroupIdList;
    std::vector<InitialInformations> InitialList;
    /// Raised after every pass of the frame loop, whether or not a tween failed.
    Callbacks<> afterPass;

protected:
    void Update() override;

private:
    friend class Tween;

    int Count() const { return static_cast<int>(TweenList.size()); }
    /// Null outside the list.
    Tween* AtSlot(int slot) const { return slot < Count() ? TweenList[static_cast<size_t>(slot)].get() : nullptr; }
    Tween& TakeSlot();
    void UpdateMaxPlayingIndex(int index);
    void ReportFailure(const Tween& tween, const std::exception_ptr& error) const;

    std::vector<std::unique_ptr<Tween>> TweenList;
    /// Kept, because one may be removed while it runs.
    std::vector<std::unique_ptr<Tween>> removed;
    std::map<std::string, TweenTracker> trackers;
    /// The highest slot that a pass visits.
    int MaxPlayingIndex = 0;
    bool isUpdatedPlayingMax = false;
    /// No slot below it is ready for reuse, so a burst of new tweens searches the list once, not once each.
    int firstReusable = 0;
    int nextId = 0;
};

} // namespace Kelmo
