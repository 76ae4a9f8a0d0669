/*
 * Polls the input once a frame and keeps a record per finger, from which the events and the
 * queries are answered. `Update` first closes touches that have vanished, then handles the current
 * ones, and reports the back key last. Records change before listeners are called, so a listener
 * that asks for the touch count sees the new state.
 */
#include "Runtime/Touch/TouchNotifier.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Input.h"
#include "Engine/UI/Pointer/PointerRouter.h"
#include "Runtime/Events/EventNotifyer.h"

namespace Kelmo {
namespace {

constexpr int COUNTED_FINGERS = 11;
// Compared with a squared length, so it stands for a distance of 1e-5.
constexpr float MIN_SQUARED_MOVE = 1e-10f;

/// How the log numbers the step in which a listener failed.
enum Step : int { RaisingDown = 4, Down = 5, Move = 8, Releases = 10 };

const Touch* FindTouch(std::span<const Touch> touches, int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

} // namespace

Vec2 TouchNotifier::GetTouch(int touchIndex) const {
    // Reads the input directly and not the record, so a finger whose move has not been processed
    // yet this frame already gives its new position.
    const Touch* touch = GetTouchReturnForced ? nullptr : FindTouch(Input::Current().Touches(), touchIndex);
    return touch ? Camera::ScreenToWorld(touch->position) : GetStartPosition(touchIndex);
}

int TouchNotifier::TouchCount() const {
    return static_cast<int>(std::ranges::count_if(std::span(fingers).first(COUNTED_FINGERS), &Finger::isTouchIn));
}

void TouchNotifier::SetTouchCountForced(int count) {
    // Raises no events. A count of 2 marks fingers 0 and 1 as down and the others as up, and the
    // forced mark keeps `CancelLostFingers` from ending them.
    for (int id = 0; id < TOUCH_SIZE; ++id) {
        FingerOf(id).isTouchIn = FingerOf(id).isForced = id < count;
    }
}

void TouchNotifier::Update() {
    if (!EnableUpdate) {
        return;
    }
    const Input& input = Input::Current();
    const std::span touches(input.Touches());
    // Comes before the new touches, so that a reused finger id gets the up of its old touch ahead
    // of its next down.
    CancelLostFingers(touches);
    // A frame with more than 40 touches is passed over; otherwise the first five are handled.
    if (touches.size() <= TOUCH_SIZE) {
        ProcessTouches(touches.first(std::min(touches.size(), MAX_TOUCHES_A_FRAME)));
    }
    if (input.WasKeyReleased(KeyCode::Escape)) {
        OnTouchBackKey(Vec2{});
        EventNotifyer::Notify(this, BUTTON_ESC);
    }
}

void TouchNotifier::OnDestroy() {
    EventNotifyer::ClearSubscription(*this);
}

/// A finger may have left while the notifier was hidden or switched off.
void TouchNotifier::CancelLostFingers(std::span<const Touch> touches) {
    for (int id = 0; id < TOUCH_SIZE; ++id) {
        Finger& finger = FingerOf(id);
        if (!finger.isTouchIn || finger.isForced) {
            continue;
        }
        // A touch that begins on a finger still marked as down means that the earlier one ended
        // unnoticed. The up then carries the last recorded position.
        if (const Touch* touch = FindTouch(touches, id); !touch || touch->phase == TouchPhase::Began) {
            finger.isTouchIn = false;
            finger.wasCanceled = true;
            NotifyUp(id);
        }
    }
}

void TouchNotifier::ProcessTouches(std::span<const Touch> touches) {
    // A touch adds at most one release and no more than five touches come in, so the array cannot
    // overflow.
    std::array<int, MAX_TOUCHES_A_FRAME> released{};
    size_t releaseCount = 0;
    // Declared outside the `try` so that the log can tell which finger and step failed.
    int id = 0;
    int step = 0;
    try {
        for (const Touch& touch : touches) {
            id = touch.fingerId;
            if (id < 0 || id >= TOUCH_SIZE) {
                continue;
            }
            if (touch.phase == TouchPhase::Began) {
                step = Down;
                // Over the UI this leaves the finger unmarked, and the later phases of that touch
                // are then skipped by the `isTouchIn` check.
                NotifyDown(touch);
            } else if (Finger& finger = FingerOf(id); finger.isTouchIn) {
                finger.position = Camera::ScreenToWorld(touch.position);
                finger.wasCanceled = touch.phase == TouchPhase::Canceled;
                if (finger.wasCanceled || touch.phase == TouchPhase::Ended) {
                    // Cleared here although the up is raised after the loop: when two fingers lift
                    // in one frame, both up listeners already find neither counted.
                    finger.isTouchIn = false;
                    released.at(releaseCount++) = id;
                } else {
                    step = Move;
                    NotifyMove(id);
                }
            }
        }
        step = Releases;
        for (const int releasedId : std::span(released).first(releaseCount)) {
            NotifyUp(releasedId);
        }
    } catch (...) {
        Log::Info("touchProcess error {}, touch Count {}, touchinsize {}, errorCheck = {}", id, touches.size(),
                  TOUCH_SIZE, step);
        throw;
    }
}

void TouchNotifier::NotifyDown(const Touch& touch) {
    const int id = touch.fingerId;
    if (PointerRouter::Current().IsPointerOverUI(id)) {
        return;
    }
    const Vec2 position = Camera::ScreenToWorld(touch.position);
    // Replaces the whole record, which also drops the cancelled and forced marks of an earlier
    // touch.
    FingerOf(id) = {.start = position, .position = position, .isTouchIn = true};
    try {
        OnTouchDown(position, id);
    } catch (...) {
        Log::Info("notifyOnTouchDown fingerid = {}, line = {}, touchnisize {}, startTouchPosition size {}", id,
                  fmt::underlying(RaisingDown), TOUCH_SIZE, TOUCH_SIZE);
        throw;
    }
}

void TouchNotifier::NotifyMove(int id) {
    const Finger& finger = FingerOf(id);
    // Measured from the start and not from the last frame, so a finger resting away from its start
    // keeps reporting, and one that returns to it falls silent.
    if (const Vec2 way = finger.position - finger.start; glm::dot(way, way) >= MIN_SQUARED_MOVE) {
        OnTouchMove(finger.start, finger.position, id);
    }
}

void TouchNotifier::NotifyUp(int id) {
    OnTouchUp(FingerOf(id).start, FingerOf(id).position, id);
}

} // namespace Kelmo
