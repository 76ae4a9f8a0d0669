#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Teacher/DottedLineController.h"
#include "Runtime/Teacher/Teacher.h"
#include "Runtime/Touch/TouchNotifier.h"
#include "Runtime/Tween/TweenTracker.h"

namespace Kelmo {

/// An overlay that teaches with a pointing hand, a dim with spotlights, texts and dotted lines. It is shown while a
/// scenario plays.
///
///     controller->Play([&](Teacher& teacher) {
///         teacher.Dim().Spotlight(0, tray).Explain(title, text).Tap(tray.Center()).WaitForButton(next);
///     }).SubscribeComplete({this, &Lesson::OnFinished});
class TeacherController : public Component {
public:
    /// Plays the steps that `func` adds, as one sequence. A scenario that is still playing is dropped.
    Tween& Play(const std::function<void(Teacher&)>& func);
    /// Runs through all that is left of the scenario at once.
    void Skip() { tracker.Skip(); }
    /// Ends the step that is waiting, if one is.
    void NextStep() const;

    // For the steps: a group of whatever `func` adds, itself added to the current group.
    void spawn(const std::function<void()>& func, SpawnType spawnType = SpawnType::WaitAll);
    Tween& sequance(const std::function<void()>& func, int repeat = 0);

    SpritePtr pointerOne;
    SpritePtr pointerOneDown;
    SpritePtr pointerTwo;
    SpritePtr pointerZoomReady;
    SpritePtr pointerZoomOut;
    SpritePtr pointerZoomIn;
    Ref<Image> pointer;
    Ref<Image> dimmed;
    Ref<Button> dimmedButton;
    Ref<Text> title;
    Ref<Text> discription;
    Ref<Graphic> discriptionBack;
    std::vector<Ref<Image>> spotlights;
    std::vector<Ref<DottedLineController>> dottedLines;
    Ref<TouchNotifier> touchModule;
    Ref<Button> button;
    Ref<Text> buttonText;

    /// While a scenario is being written, the group that its steps are added to.
    Ref<Tween> parentTween;
    TweenTracker waitTween;

protected:
    void Awake() override { hideObjects(); }
    void OnDestroy() override { tracker.Cancel(); }

private:
    friend class Teacher;

    void Nest(Tween& group, const std::function<void()>& func);
    void ShowOverlay(bool isShown) const;

    void hideObjects() const;
    void ShowTexts(std::string_view titleText, std::string_view descriptionText) const;
    void HideSpotlights() const;
    void HideLines() const;

    std::unique_ptr<Teacher> teacher;
    TweenTracker tracker;
};

} // namespace Kelmo
