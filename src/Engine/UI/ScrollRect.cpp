/*
 * Moves the content by finger, wheel, scroll bar or code. Span reads the present offset from the
 * rectangles and MoveTo shifts the content to a new one, so the offset is not stored here; a
 * ScrollMotion for each axis holds the physics. During a drag OnDrag moves the content and Update
 * only lets the motion learn its speed; otherwise Update coasts. ReportChange then tells the
 * listeners and the bars if the content's or the view's rectangle differs from the last one
 * reported.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Time.h"

namespace Kelmo {
namespace {

constexpr float WHEEL_STEP = 120;
/// So near an end counts as at it: rounding must not keep the normalized position from reading exactly 0 or 1.
constexpr float END_TOLERANCE = 0.02f;

bool IsFingerDown(int fingerId) {
    const auto& touches = Input::Current().Touches();
    return std::ranges::find(touches, fingerId, &Touch::fingerId) != touches.end();
}

} // namespace

float ScrollRect::NormalizedPosition(Axis axis) const {
    const ScrollSpan span = Span(axis);
    // A range near 0 is answered first, so that the division below cannot be by 0.
    if (span.range < END_TOLERANCE || std::abs(span.offset) < END_TOLERANCE) {
        return 0;
    }
    return std::abs(span.offset - span.range) < END_TOLERANCE ? 1 : span.offset / span.range;
}

Vec2 ScrollRect::NormalizedPosition() const {
    return {NormalizedPosition(Axis::Horizontal), NormalizedPosition(Axis::Vertical)};
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    Motion(axis).Stop();
    MoveTo(axis, position * Span(axis).range);
    ReportChange();
}

void ScrollRect::StopMovement() {
    for (ScrollMotion& motion : motions) {
        motion.Stop();
    }
}

void ScrollRect::LetGo() {
    StopMovement();
    if (drag) {
        EndDrag();
    }
    // An id may be entered twice; that does no harm, since erasing removes all its entries.
    for (const Touch& touch : Input::Current().Touches()) {
        heldOffFingers.push_back(touch.fingerId);
    }
}

void ScrollRect::OnDragPossible(const PointerEvent& event) {
    // A new press: the finger has been lifted since.
    std::erase(heldOffFingers, event.pointerId);
    // A touch halts coasting content, but a second finger must not disturb the first one's drag.
    if (!drag) {
        StopMovement();
    }
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    const auto start = View().WorldToLocal(event.worldPosition);
    if (drag || !IsLive() || !start || std::ranges::count(heldOffFingers, event.pointerId) > 0) {
        return;
    }
    drag = {event.pointerId, *start};
    for (const Axis axis : BOTH_AXES) {
        Motion(axis).Grab(Span(axis));
    }
    OnDragBegan();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const auto point = View().WorldToLocal(event.worldPosition);
    if (!drag || drag->pointerId != event.pointerId || !point) {
        return;
    }
    for (const Axis axis : BOTH_AXES) {
        if (Scrolls(axis)) {
            // The offset grows as the content moves left or down, so the travel is start minus
            // point: a finger going from x = 300 to 260 adds 40.
            MoveTo(axis, Motion(axis).Pull(Span(axis), Along(drag->start - *point, axis)));
        }
    }
    ReportChange();
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (drag && drag->pointerId == event.pointerId) {
        EndDrag();
    }
}

void ScrollRect::OnWheel(Vec2 turn) {
    if (drag) {
        return;
    }
    // Most wheels turn one way only, and that has to serve a sideways list too.
    const Vec2 notches = vertical ? turn : Vec2{turn.x - turn.y, 0};
    // With `vertical` off, a turn of {0, -1} has become {1, 0}, which nudges the horizontal offset
    // by 120.
    for (const Axis axis : BOTH_AXES) {
        if (Scrolls(axis)) {
            Motion(axis).Nudge(Along(notches, axis) * WHEEL_STEP);
        }
    }
}

void ScrollRect::Start() {
    for (const Axis axis : BOTH_AXES) {
        if (Bar(axis)) {
            Bar(axis)->onValueChanged.Add({this, [this, axis](float value) { OnBarMoved(axis, value); }});
        }
    }
}

void ScrollRect::Update() {
    // Comes before the axes are stepped, so that the content already coasts in this frame.
    if (drag && !IsFingerDown(drag->pointerId)) {
        EndDrag();
    }
    // An id kept after the lift would also hold off a later touch that has the same id.
    std::erase_if(heldOffFingers, [](int fingerId) { return !IsFingerDown(fingerId); });
    const float deltaTime = Time::Current().unscaledDeltaTime;
    for (const Axis axis : BOTH_AXES) {
        if (!Scrolls(axis)) {
            continue;
        }
        if (drag) {
            Motion(axis).Follow(Span(axis), deltaTime);
        } else {
            MoveTo(axis, Motion(axis).Coast(Span(axis), deltaTime));
        }
    }
    ReportChange();
}

void ScrollRect::OnDisable() {
    StopMovement();
    if (drag) {
        EndDrag();
    }
}

const Ref<Scrollbar>& ScrollRect::Bar(Axis axis) const {
    return axis == Axis::Horizontal ? horizontalScrollbar : verticalScrollbar;
}

Rect ScrollRect::ContentBounds() const {
    return Affine::From(content->LocalPosition(), 0, content->LocalScale()).MapBounds(content->LocalRect());
}

// Content smaller than the view has no range, and the resting gap makes its offset 0 where the
// pivot puts it. For a height of 100 in a view of 300 with the pivot at 1, the lower edge rests
// 200 above the view's: -200 + 200 * 1 = 0.
ScrollSpan ScrollRect::Span(Axis axis) const {
    const Rect view = View().LocalRect();
    const Rect bounds = ContentBounds();
    const float surplus = Along(bounds.Size() - view.Size(), axis);
    const float restingGap = std::max(-surplus, 0.0f) * Along(content->Pivot(), axis);
    return {.offset = Along(view.min - bounds.min, axis) + restingGap,
            .range = std::max(surplus, 0.0f),
            .viewLength = Along(view.Size(), axis),
            .ends = movementType};
}

void ScrollRect::MoveTo(Axis axis, float offset) {
    // Shifts by a difference, so the anchors do not matter: going from offset 100 to 140 moves the
    // content by -40.
    content->SetAnchoredPosition(content->AnchoredPosition() + WithAlong({}, axis, Span(axis).offset - offset));
}

void ScrollRect::EndDrag() {
    // Cleared before the hook runs, so that an override finds IsDragging false.
    drag.reset();
    OnDragEnded();
}

void ScrollRect::OnBarMoved(Axis axis, float value) {
    if (!isSettingBars) {
        SetNormalizedPosition(axis, value);
    }
}

void ScrollRect::ReportChange() {
    const Rect bounds = ContentBounds();
    const Rect view = View().LocalRect();
    if (bounds == reportedContent && view == reportedView) {
        return;
    }
    // Stored before the callbacks: a listener that moves the content comes back into this method,
    // which must then see only the new change.
    reportedContent = bounds;
    reportedView = view;
    onValueChanged(NormalizedPosition());
    for (const Axis axis : BOTH_AXES) {
        if (Bar(axis)) {
            const ScrollSpan span = Span(axis);
            // A view of 300 with a range of 900 shows 300 / 1200 = 0.25 of the content.
            const float share = span.range < END_TOLERANCE ? 1 : span.viewLength / (span.viewLength + span.range);
            // The bar raises its own callback, which leads to OnBarMoved. Without the flag that
            // would stop the inertia and, as the bar clamps its value, snap stretched content back
            // to the end.
            isSettingBars = true;
            RunLogged([&] { Bar(axis)->SetValueAndSize(NormalizedPosition(axis), share); });
            isSettingBars = false;
        }
    }
}

} // namespace Kelmo
