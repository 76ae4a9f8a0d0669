/*
 * Turns calls into tweens that are appended to the controller's current parent group, so a
 * scenario is first written and later played. Grouping calls let the controller swap that parent
 * while their steps are being added. Waits are input tweens that register themselves with the
 * controller when they start, and `NextStep` then ends whichever is registered. The touch handlers
 * watch for the one stroke that a drag wait has asked for and call `NextStep` themselves.
 */
#include "Runtime/Teacher/Teacher.h"

#include "Runtime/Teacher/TeacherController.h"
#include "Runtime/Tween/ZefTween.h"

#include <limits>

namespace Kelmo {
namespace {

/// How long the hand holds each pose of a gesture.
constexpr float POSE_TIME = 0.3f;
constexpr int FIRST_FINGER = 0;

} // namespace

Teacher::Teacher(TeacherController& owner) : controller(owner) {
    // Without a touch module no stroke is ever noticed, and a drag wait ends only by a call to
    // `NextStep` from elsewhere.
    if (const Ref<TouchNotifier>& touches = owner.touchModule) {
        touches->OnTouchDown.Add({this, &Teacher::OnTouchDown});
        touches->OnTouchUp.Add({this, &Teacher::OnTouchUp});
    }
}

// Needs a parent group, so steps can be added only while `TeacherController::Play` has set one.
Teacher& Teacher::Add(Tween& step) {
    step.AddTo(*controller->parentTween);
    return *this;
}

// The action hangs on the end of a delay of no length, which gives it a place in the sequence like
// any other step.
Teacher& Teacher::Do(Action<> action) {
    return Add(ZefTween::Delay(0).SubscribeComplete(std::move(action)));
}

Teacher& Teacher::Delay(float time) {
    return Add(ZefTween::Delay(time));
}

Teacher& Teacher::Together(const Steps& steps, SpawnType spawnType) {
    controller->spawn(steps, spawnType);
    return *this;
}

Teacher& Teacher::InOrder(const Steps& steps, int repeat) {
    controller->sequance(steps, repeat);
    return *this;
}

Teacher& Teacher::Demonstrate(const Steps& demonstration, const Steps& wait) {
    // The demonstration repeats practically without end, so the wait is what finishes first and
    // cancels it. Capturing by reference works because the controller calls the function before
    // `Together` returns.
    const auto both = [&] { InOrder(demonstration, std::numeric_limits<int>::max()).InOrder(wait); };
    // The demonstration can be cut off in any pose, so the hand is hidden afterwards.
    return Together(both, SpawnType::WaitAnyCancelOtherChilds).HidePointer();
}

Teacher& Teacher::Dim(float alpha, float time) {
    // The object is switched on as the fade starts, since hiding the dim leaves it inactive.
    return Add(ZefTween::Alpha(controller->dimmed, 0, alpha, time)
                   .SubscribeStart({this, [this] { controller->dimmed->Object().SetActive(true); }}));
}

Teacher& Teacher::HideDim() {
    return Set([this] { controller->dimmed->Object().SetActive(false); });
}

Teacher& Teacher::Explain(std::string title, std::string description) {
    return Set([this, title = std::move(title), description = std::move(description)] {
        controller->ShowTexts(title, description);
    });
}

Teacher& Teacher::Spotlight(size_t index, Rect area) {
    // The index is looked up while the scenario is written, so a wrong one throws there and not in
    // the middle of playing.
    return Set([spotlight = controller->spotlights.at(index), area] {
        SceneObject& object = spotlight->Object();
        object.SetWorldPosition(area.Center());
        // The area is in world units and the object's size is not: an area 6 wide at a world scale
        // of 2 needs a size of 3.
        object.SetSize(area.Size() / object.WorldScale());
        object.SetActive(true);
    });
}

Teacher& Teacher::Line(size_t index, std::vector<Vec2> points, float startOffset, float endOffset) {
    return Set([line = controller->dottedLines.at(index), points = std::move(points), startOffset, endOffset] {
        // The step runs again in a repeated group, so it converts a copy and keeps the world
        // points. Converting here uses the line's placement at the time of playing.
        std::vector<Vec2> local = points;
        for (Vec2& point : local) {
            point = line->lineRenderer->Object().WorldToLocal(point).value_or(point);
        }
        line->SetPosition(std::move(local), startOffset, endOffset);
        line->Object().SetActive(true);
    });
}

Teacher& Teacher::HideSpotlights() {
    return Set([this] { controller->HideSpotlights(); });
}

Teacher& Teacher::HideLines() {
    return Set([this] { controller->HideLines(); });
}

Teacher& Teacher::ShowPointer(Vec2 position, Hand hand) {
    return Set([this, position, hand] {
        // Sprite and place are set before the hand appears, or it could show in its last pose and
        // position.
        ShowHand(hand);
        controller->pointer->Object().SetWorldPosition(position);
        controller->pointer->Object().SetActive(true);
    });
}

Teacher& Teacher::SetHand(Hand hand) {
    return Set([this, hand] { ShowHand(hand); });
}

Teacher& Teacher::MovePointer(Vec2 from, Vec2 to, float time) {
    return Add(ZefTween::MoveWorld(controller->pointer->Object(), from, to, time).SetEase(EaseType::InOutQuad));
}

Teacher& Teacher::HidePointer() {
    return Set([this] { controller->pointer->Object().SetActive(false); });
}

// Takes 0.9 seconds: 0.3 ready, 0.3 pressed and 0.3 ready again.
Teacher& Teacher::Tap(Vec2 position) {
    return Gesture(position, Hand::One, [&] { SetHand(Hand::OneDown).Delay(POSE_TIME); });
}

Teacher& Teacher::Drag(Vec2 from, Vec2 to, float time) {
    return Gesture(from, Hand::One, [&] { SetHand(Hand::OneDown).Delay(POSE_TIME).MovePointer(from, to, time); });
}

Teacher& Teacher::Pinch(Vec2 position, Hand zoom) {
    return Gesture(position, Hand::ZoomReady, [&] { SetHand(zoom).Delay(2 * POSE_TIME); });
}

// `middle` is called while the new sequence is the parent, so its steps land between the two ready
// poses.
Teacher& Teacher::Gesture(Vec2 position, Hand ready, const Steps& middle) {
    return InOrder([&] {
        ShowPointer(position, ready).Delay(POSE_TIME);
        middle();
        SetHand(ready).Delay(POSE_TIME);
    });
}

void Teacher::ShowHand(Hand hand) const {
    const TeacherController& overlay = *controller;
    // The order must match the enumerators of `Hand`, whose value is the index.
    const std::array sprites{overlay.pointerOne,       overlay.pointerOneDown, overlay.pointerTwo,
                             overlay.pointerZoomReady, overlay.pointerZoomOut, overlay.pointerZoomIn};
    overlay.pointer->sprite = sprites.at(static_cast<size_t>(hand));
}

Teacher& Teacher::WaitForButton(std::string label) {
    return WaitFor({this, [this, label = std::move(label)] {
                        controller->buttonText->SetText(label);
                        controller->button->Object().SetActive(true);
                    }});
}

Teacher& Teacher::WaitForTapOnDim() {
    return WaitFor({this, [this] { controller->dimmedButton->SetEnabled(true); }});
}

Teacher& Teacher::WaitForDrag(Rect from, Rect to) {
    return WaitFor({this, [this, from, to] {
                        awaitedStroke = {from, to};
                        // `TouchNotifier` ignores touches that begin over the UI, so the dim has
                        // to let them through for the stroke to be seen.
                        controller->dimmed->takesHits = false;
                    }});
}

Teacher& Teacher::WaitFor(Action<> begin) {
    Tween& wait = ZefTween::WaitInput();
    // Clears what an earlier wait has set up, then registers this one as the tween that `NextStep`
    // ends.
    const auto takeOver = [this, self = Ref<Tween>(wait)] {
        StopWaiting();
        controller->waitTween.SetTween(self);
    };
    // `takeOver` is subscribed ahead of `begin`, because its `StopWaiting` would otherwise undo
    // what `begin` sets up, such as the visible button.
    wait.SubscribeStart({this, takeOver}).SubscribeStart(std::move(begin));
    return Add(wait.SubscribeComplete({this, &Teacher::StopWaiting}));
}

// Resets every kind of wait regardless of which was active, so it can be called when nothing is
// waiting, as the controller does when it hides the overlay.
void Teacher::StopWaiting() {
    controller->waitTween = {};
    controller->button->Object().SetActive(false);
    controller->dimmedButton->SetEnabled(false);
    controller->dimmed->takesHits = true;
    awaitedStroke.reset();
}

void Teacher::OnTouchDown(Vec2 position, int finger) {
    if (finger == FIRST_FINGER) {
        touchBeganPosition = position;
    }
}

void Teacher::OnTouchUp(Vec2 /*start*/, Vec2 position, int finger) const {
    // A cancelled touch does not count as the stroke, even if it ends inside the target area.
    if (finger == FIRST_FINGER && awaitedStroke && !controller->touchModule->WasCanceled(finger) &&
        awaitedStroke->from.Contains(touchBeganPosition) && awaitedStroke->to.Contains(position)) {
        controller->NextStep();
    }
}

} // namespace Kelmo
