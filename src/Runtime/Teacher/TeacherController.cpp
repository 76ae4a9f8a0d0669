/*
 * Owns the overlay's objects and plays one scenario at a time on them. `Play` opens a sequence,
 * makes it the parent group, lets the caller add steps through `Teacher`, and shows the overlay
 * from the sequence's start to its completion.
 */
#include "Runtime/Teacher/TeacherController.h"

#include "Engine/Core/Log.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {

Tween& TeacherController::Play(const std::function<void(Teacher&)>& func) {
    // Kept for later scenarios, since its constructor subscribes to the touch events.
    if (!teacher) {
        teacher = std::make_unique<Teacher>(*this);
    }
    // The old scenario goes first, so that its steps do not act on the overlay along with the new
    // ones.
    tracker.Cancel();
    Tween& scenarioTween = ZefTween::Sequance().SetTracker(tracker);
    parentTween = scenarioTween;
    scenarioTween.SubscribeStart({this, [this] { ShowOverlay(true); }});
    func(*teacher);
    return scenarioTween.SubscribeComplete({this, [this] { ShowOverlay(false); }}).Play();
}

void TeacherController::NextStep() const {
    Tween* waiting = waitTween.GetTween();
    if (!waiting) {
        return;
    }
    if (waiting->Type() == TweenType::WaitInput) {
        // The wait is not completed here; it is handed `NEXT` as its data.
        waiting->Data = std::string(ZefTween::NEXT);
    } else {
        Log::Error("Tween Type error, it's not TweenType.WaitInput");
    }
}

void TeacherController::spawn(const std::function<void()>& func, SpawnType spawnType) {
    Nest(ZefTween::Spawn(spawnType), func);
}

Tween& TeacherController::sequance(const std::function<void()>& func, int repeat) {
    // A negative count becomes 0, which plays the steps once.
    Tween& sequence = ZefTween::Sequance().SetRepeat(std::max(repeat, 0));
    Nest(sequence, func);
    return sequence;
}

// Makes `group` the parent while `func` runs, so nested groups fill from the inside out. The
// filled group then joins the outer one, which becomes the parent again for the steps that follow.
void TeacherController::Nest(Tween& group, const std::function<void()>& func) {
    const Ref<Tween> outer = std::exchange(parentTween, group);
    func();
    group.AddTo(*outer);
    parentTween = outer;
}

void TeacherController::ShowOverlay(bool isShown) const {
    // Also done before showing, so that nothing left from an earlier scenario appears.
    hideObjects();
    Object().SetActive(isShown);
}

void TeacherController::hideObjects() const {
    pointer->Object().SetActive(false);
    dimmed->Object().SetActive(false);
    button->Object().SetActive(false);
    dimmedButton->SetEnabled(false);
    ShowTexts("", "");
    HideSpotlights();
    HideLines();
    // `Awake` comes here before any scenario has created the teacher.
    if (teacher) {
        teacher->StopWaiting();
    }
}

void TeacherController::ShowTexts(std::string_view titleText, std::string_view descriptionText) const {
    title->SetText(titleText);
    title->Object().SetActive(!titleText.empty());
    discription->SetText(descriptionText);
    discription->Object().SetActive(!descriptionText.empty());
    discriptionBack->Object().SetActive(!descriptionText.empty());
}

void TeacherController::HideSpotlights() const {
    for (const Ref<Image>& spotlight : spotlights) {
        spotlight->Object().SetActive(false);
    }
}

void TeacherController::HideLines() const {
    for (const Ref<DottedLineController>& line : dottedLines) {
        line->Object().SetActive(false);
    }
}

} // namespace Kelmo
