#pragma once

#include "Engine/UI/ScrollMotion.h"
#include "Engine/UI/Scrollbar.h"

#include <array>
#include <vector>

namespace Kelmo {

/// A scroll view: it moves `content` within the content's parent, the view, which usually carries a mask and an image
/// that takes the presses between the items. Content smaller than the view rests where its pivot says.
///
/// Another drag handler may forward a drag by calling the three drag methods. The view follows one finger at a time,
/// and lets go of it by itself if the end is never forwarded. While disabled it stands still, but code can move it.
class ScrollRect : public Component, public IDragHandler, public IWheelHandler {
public:
    /// 0 shows the content's left or bottom and 1 its right or top; beyond them it is pulled past an end.
    /// It is 0 when the content fits.
    float NormalizedPosition(Axis axis) const;
    Vec2 NormalizedPosition() const;
    /// Stops the inertia on that axis. The scroll bar and `onValueChanged` hear of it at once.
    void SetNormalizedPosition(Axis axis, float position);

    void StopMovement();
    /// Stops the inertia and lets go of every finger that is down, whether it drags the view yet or not: none of them
    /// moves it until it is lifted.
    void LetGo();
    bool IsDragging() const { return drag.has_value(); }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 turn) override;

    Ref<SceneObject> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// Raised with the normalized position when the content has moved, or it or the view has changed size.
    Callbacks<Vec2> onValueChanged;

protected:
    /// A drag has really begun or ended; a second finger causes neither.
    virtual void OnDragBegan() {}
    virtual void OnDragEnded() {}

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Drag {
        int pointerId;
        /// In the view's space.
        Vec2 start;
    };

    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    const Ref<Scrollbar>& Bar(Axis axis) const;
    ScrollMotion& Motion(Axis axis) { return motions.at(static_cast<size_t>(axis)); }
    const SceneObject& View() const { return *Ref<SceneObject>(content->Parent()); }
    /// In the view's space.
    Rect ContentBounds() const;
    ScrollSpan Span(Axis axis) const;
    void MoveTo(Axis axis, float offset);
    void EndDrag();
    void OnBarMoved(Axis axis, float value);
    void ReportChange();

    std::array<ScrollMotion, 2> motions;
    std::optional<Drag> drag;
    /// Let go of, and not lifted since.
    std::vector<int> heldOffFingers;
    Rect reportedContent;
    Rect reportedView;
    bool isSettingBars = false;
};

} // namespace Kelmo
