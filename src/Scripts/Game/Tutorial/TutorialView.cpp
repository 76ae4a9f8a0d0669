/*
 * Runs the overlay that the tutorial steps share: the dimmed screen, its spots, a text card and
 * one button. BeginStep opens the spotlight and starts the stored script from its callback; the
 * script then shows its spots, text and button through the helpers here. EndStep closes the
 * overlay and hands the back key back to the game manager, so each step begun has to reach it.
 */
#include "Scripts/Game/Tutorial/TutorialView.h"

#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Scripts/Game/GameManager.h"

namespace Kelmo {
namespace {

constexpr float DIM_ALPHA = 0.7f;
constexpr float FADE_TIME = 0.3f;

/// The middle of the tallest horizontal band of the area that no spot reaches into.
float MiddleOfFreeBand(const Rect& area, std::vector<Rect> spots) {
    // Ordered by lower edge, the spots can be taken in one pass upwards. In an area from 0 to 100,
    // spots at 20 to 40 and 70 to 80 leave bands of 20, 30 and 20, and the result is 55.
    std::ranges::sort(spots, {}, [](const Rect& spot) { return spot.min.y; });
    // An empty spot at the top edge, so that the band above the last real spot is measured too.
    spots.push_back({area.max, area.max});

    float bottom = area.min.y;
    float tallest = 0;
    // Stays the answer when the spots leave no free band at all.
    float middle = area.Center().y;
    for (const Rect& spot : spots) {
        if (const float height = spot.min.y - bottom; height > tallest) {
            tallest = height;
            middle = bottom + height / 2;
        }
        // A spot may end below the top of an earlier one that it overlaps; the maximum keeps the
        // covered part from counting as free.
        bottom = std::max(bottom, spot.max.y);
    }
    return middle;
}

} // namespace

void TutorialView::Open(Action<> callback, float dimmedAlpha, float seconds) {
    SetButtonEnabled(false);
    SetDiscriptionTextEnabled(false);
    spotlight->Open(std::move(callback), dimmedAlpha, seconds);
}

void TutorialView::Close(float seconds, Action<> callback) {
    SetButtonEnabled(false);
    SetDiscriptionTextEnabled(false);
    spotlight->Close(seconds, std::move(callback));
}

// Called with the defaults, it also drops the previous action and label.
void TutorialView::SetButtonEnabled(bool isShown, Action<> action, std::string_view text) {
    button->SetActive(isShown);
    buttonText->SetText(text);
    OnClickedButtonActions = std::move(action);
}

void TutorialView::SetDiscriptionTextEnabled(bool isShown, std::string_view text) {
    card->SetActive(isShown);
    discriptionText->SetText(text);
}

void TutorialView::OnClickedButton() {
    // Hidden before the action runs, so that one showing of the button takes one press.
    button->SetActive(false);
    OnClickedButtonActions();
}

void TutorialView::BeginStep(Routine script) {
    isTeaching = true;
    // Leaves the back key without an action until EndStep restores it.
    UIFlow::Instance().SetBackKeyAction({});
    waitingScript = std::move(script);
    // The exchange empties the slot as the script starts, so a stored script is started only once.
    Open({this, [this] { StartRoutine(*std::exchange(waitingScript, {})); }}, DIM_ALPHA, FADE_TIME);
}

void TutorialView::ShowSpots(std::initializer_list<Rect> spots) {
    for (int index = 0; const Rect& spot : spots) {
        SetMask(index++, spot.Center(), spot.Size());
    }
    const Rect screen = Object().WorldRect();
    lesson->SetWorldPosition({screen.Center().x, MiddleOfFreeBand(screen, spots)});
    ShowSpotAnimation();
}

void TutorialView::ShowConfirm(Action<> onConfirmed) {
    SetButtonEnabled(true, std::move(onConfirmed), TranslateManager::GetText("confirm"));
}

void TutorialView::HideSpotsAndConfirm(Action<> onConfirmed) {
    HideSpotAnimation({this, [this, onConfirmed] { ShowConfirm(onConfirmed); }});
}

void TutorialView::EndStep(const std::string& finishEvent) {
    isTeaching = false;
    Close(FADE_TIME);
    gameManager->SetBackKey();
    Analytics::Event(finishEvent);
}

} // namespace Kelmo
