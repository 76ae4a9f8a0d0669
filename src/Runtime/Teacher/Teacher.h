#pragma once

#include "Runtime/Tween/Tween.h"

namespace Kelmo {

class TeacherController;

/// The steps that a scenario of `TeacherController` is written in. A call only adds its step, which happens when the
/// scenario reaches it. Places are in the world and times in seconds.
class Teacher : public Referable {
public:
    enum class Hand { One, OneDown, Two, ZoomReady, ZoomOut, ZoomIn };
    using Steps = std::function<void()>;

    explicit Teacher(TeacherController& owner);

    Teacher& Do(Action<> action);
    Teacher& Delay(float time);
    Teacher& Together(const Steps& steps, SpawnType spawnType = SpawnType::WaitAll);
    /// Plays them `repeat` more times after the first.
    Teacher& InOrder(const Steps& steps, int repeat = 0);
    /// Shows the demonstration over and over, until the steps that wait for the player are through.
    Teacher& Demonstrate(const Steps& demonstration, const Steps& wait);

    /// The dim keeps touches from the screen, but for a wait for one.
    Teacher& Dim(float alpha = 0.7f, float time = 0.2f);
    Teacher& HideDim();
    /// An empty text is hidden.
    Teacher& Explain(std::string title, std::string description);
    // These two throw when the overlay has no spotlight or line of that index.
    Teacher& Spotlight(size_t index, Rect area);
    Teacher& Line(size_t index, std::vector<Vec2> points, float startOffset = 0, float endOffset = 0);
    Teacher& HideSpotlights();
    Teacher& HideLines();

    Teacher& ShowPointer(Vec2 position, Hand hand = Hand::One);
    Teacher& SetHand(Hand hand);
    Teacher& MovePointer(Vec2 from, Vec2 to, float time);
    Teacher& HidePointer();
    // Gestures of the pointer.
    Teacher& Tap(Vec2 position);
    Teacher& Drag(Vec2 from, Vec2 to, float time);
    /// `zoom` is `Hand::ZoomIn` or `Hand::ZoomOut`.
    Teacher& Pinch(Vec2 position, Hand zoom);

    // Waits, one at a time. `TeacherController::NextStep` ends any of them.
    Teacher& WaitForNextStep() { return WaitFor({}); }
    Teacher& WaitForButton(std::string label);
    Teacher& WaitForTapOnDim();
    /// For a touch that is not on the UI.
    Teacher& WaitForTouch(Rect area) { return WaitForDrag(area, area); }
    Teacher& WaitForDrag(Rect from, Rect to);

    /// For the controller: takes back whatever a wait has set up.
    void StopWaiting();

private:
    struct Stroke {
        Rect from;
        Rect to;
    };

    Teacher& Add(Tween& step);
    /// A step that ends at once.
    template <class Change>
    Teacher& Set(Change change) {
        return Do({this, std::move(change)});
    }
    Teacher& WaitFor(Action<> begin);
    Teacher& Gesture(Vec2 position, Hand ready, const Steps& middle);
    void ShowHand(Hand hand) const;
    void OnTouchDown(Vec2 position, int finger);
    void OnTouchUp(Vec2 start, Vec2 position, int finger) const;

    Ref<TeacherController> controller;
    Vec2 touchBeganPosition{};
    std::optional<Stroke> awaitedStroke;
};

} // namespace Kelmo
