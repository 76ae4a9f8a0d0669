/*
 * Keeps a list of mask objects, grown on demand by copying the first, and animates their scale
 * over a fading backdrop. Each animation first saves the masks' current scales and then writes
 * percentages of them frame by frame. The show routine runs until it is stopped, so hiding stops
 * it before starting the shrink; both use the same saved scales.
 */
#include "Runtime/UI/Spotlight/SpotlightView.h"

#include "Runtime/Tween/RoutineTween.h"

namespace Kelmo {
namespace {

// Percent of a mask's own scale, and percent a frame.
constexpr int FULL = 100;
constexpr int PEAK = 110;
constexpr int GROW_STEP = 5;
constexpr int SHRINK_STEP = 10;
/// Frames from the peak of a pulse to its trough.
constexpr int PULSE_FRAMES = 30;

// Maps step 0 to 100 percent and step 30 to 110; step 15 gives 100 + 150 / 30 = 105.
float PulseAt(int step) {
    return FULL + static_cast<float>(step * (PEAK - FULL)) / PULSE_FRAMES;
}

} // namespace

std::vector<Ref<SceneObject>>& SpotlightView::Masks() {
    if (maskList.empty()) {
        maskList.emplace_back(maskImage->Object());
    }
    return maskList;
}

void SpotlightView::SetMask(int maskIndex, Vec2 position, Vec2 size) {
    // With one mask in the list, index 2 adds two copies, both inactive; only the requested one is
    // activated below.
    while (std::ssize(Masks()) <= maskIndex) {
        const SceneObject& first = maskImage->Object();
        maskList.emplace_back(first.Copy(first.Parent()))->SetActive(false);
    }
    SceneObject& mask = *maskList.at(static_cast<size_t>(maskIndex));
    mask.SetActive(true);
    mask.SetWorldPosition(position);
    mask.SetSize(size);
    // A finished hide leaves the masks at scale 0, and the next show would save that 0 and stay
    // invisible, so placing a mask restores it.
    mask.SetLocalScale({1, 1});
}

void SpotlightView::SetEnableMask(int number, bool isShown) {
    if (number < std::ssize(Masks())) {
        maskList.at(static_cast<size_t>(number))->SetActive(isShown);
    }
}

void SpotlightView::DisableAllMask() {
    for (const auto& mask : Masks()) {
        mask->SetActive(false);
    }
}

void SpotlightView::Open(Action<> callback, float dimmedAlpha, float animationTime) {
    Object().SetActive(true);
    DisableAllMask();
    RoutineTween::Alpha(backImage, 0, dimmedAlpha, animationTime, std::move(callback));
}

void SpotlightView::Close(float animationTime, Action<> callback) {
    HideSpotAnimation();
    const auto hide = [this, callback] {
        Object().SetActive(false);
        callback();
    };
    // Fades from the present alpha, so closing before the dim is fully in does not jump.
    RoutineTween::Alpha(backImage, backImage->color->a, 0, animationTime, {this, hide});
}

void SpotlightView::ShowSpotAnimation() {
    showRoutines.push_back(StartRoutine(ShowSpots()));
}

void SpotlightView::HideSpotAnimation(Action<> callback) {
    std::ranges::for_each(std::exchange(showRoutines, {}), StopRoutine);
    StartRoutine(HideSpots(std::move(callback)));
}

Routine SpotlightView::ShowSpots() {
    SaveMaskScale();
    // Overshoots to 110 percent, where the first shrinking pass of the pulse begins.
    for (int percent = 0; percent <= PEAK; percent += GROW_STEP) {
        ScaleMasks(static_cast<float>(percent));
        co_yield Wait::EndOfFrame();
    }
    while (true) {
        for (const bool isShrinking : {true, false}) {
            for (int step = 0; step <= PULSE_FRAMES; ++step) {
                ScaleMasks(PulseAt(isShrinking ? PULSE_FRAMES - step : step));
                co_yield Wait::EndOfFrame();
            }
        }
    }
}

Routine SpotlightView::HideSpots(Action<> callback) {
    // Saved anew, so the shrink starts from wherever the pulse stopped: a mask at 1.05 goes from
    // 1.05 to 0 in steps of a tenth.
    SaveMaskScale();
    for (int percent = FULL; percent >= 0; percent -= SHRINK_STEP) {
        ScaleMasks(static_cast<float>(percent));
        co_yield Wait::EndOfFrame();
    }
    callback();
}

void SpotlightView::SaveMaskScale() {
    sizeList.clear();
    for (const auto& mask : Masks()) {
        sizeList.push_back(mask->LocalScale());
    }
}

void SpotlightView::ScaleMasks(float percent) {
    // Runs over the saved scales, not the masks, so a mask added during an animation is left alone
    // until the next one.
    for (size_t i = 0; i < sizeList.size(); ++i) {
        maskList[i]->SetLocalScale(sizeList[i] * percent / static_cast<float>(FULL));
    }
}

} // namespace Kelmo
