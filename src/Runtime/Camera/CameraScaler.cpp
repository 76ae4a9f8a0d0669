/*
 * Works out how many world units one screen unit covers, then sets the camera's size and position
 * and the panels' sizes from that rate. Waking and both setters end in Fit, which recomputes
 * everything from the current fields and then tells the subscribers. The camera has to be assigned
 * before the first fit, and the display size is zero until then.
 */
#include "Runtime/Camera/CameraScaler.h"

#include "Engine/Core/Log.h"

namespace Kelmo {
namespace {

struct Current {
    Ref<CameraScaler> scaler;
};

/// 1 for the first of the three alignments, 0 for the centre, -1 for the last.
template <class Align>
float SignOf(Align align) {
    return static_cast<float>(static_cast<int>(Align::Center) - static_cast<int>(align));
}

} // namespace

Ref<CameraScaler> CameraScaler::Instance() {
    return Global<Current>().scaler;
}

void CameraScaler::Awake() {
    Global<Current>().scaler = this;
    Fit();
}

void CameraScaler::SetManageFullSizeOffset(Vec2 offset) {
    manageFullSizeOffset = offset;
    Fit();
}

void CameraScaler::SetReferenceResolution(Vec2 size) {
    // Lasts only without a referenceTransform: Fit replaces this value with that object's size.
    referenceResolution = size;
    Fit();
}

void CameraScaler::SubscribeChangedScreenSize(Action<> action, bool invokeImmediately) {
    onChangedScreenSize.Add(action);
    // The first fit happens on waking, so a later subscriber needs this call to learn of the
    // current size.
    if (invokeImmediately) {
        action();
    }
}

Vec2 CameraScaler::DisplayAreaResolution() const {
    return xyRate * Vec2(AppInfo::Current().screenSize);
}

void CameraScaler::Fit() {
    // Fit resizes the full-size panels, so taking the reference from the first of them would feed
    // each result into the next fit. Nothing is changed and no subscriber is called in this case.
    if (!manageFullSizeRect.empty() && referenceTransform == manageFullSizeRect.front()) {
        Log::Warning("[CameraScaler] Set referenceTransform != manageFullSizeRect");
        return;
    }
    if (referenceTransform) {
        referenceResolution = referenceTransform->Size();
    }
    const Vec2 screen(AppInfo::Current().screenSize);
    const Vec2 wanted = referenceResolution + manageFullSizeOffset;
    // A wide screen is fitted by height, others by width. With no offset, a 1080 by 1920 reference
    // on a 540 by 1200 screen compares 0.5625 with 0.45, so it is not wide: the rate is 1080 / 540
    // = 2 and the display area is 1080 by 2400.
    const bool isWide = wanted.x / wanted.y < screen.x / screen.y;
    xyRate = isWide ? referenceResolution.y / screen.y : referenceResolution.x / screen.x;

    const Vec2 display = DisplayAreaResolution();
    // The orthographic size is half the visible height: 1200 for a display height of 2400.
    mainCamera->orthographicSize = display.y / 2;
    mainCamera->Object().SetWorldPosition(CameraPosition(isWide));

    // All of the screen is safe to draw on.
    calculatedSafeAreaResolution = display + manageFullSizeOffset;
    for (const auto& panel : manageFullSizeRect) {
        panel->SetSize(calculatedSafeAreaResolution);
    }
    for (const auto& panel : manageDisplaySizeRect) {
        panel->SetSize(display);
    }
    // Comes last, so that subscribers read the new panel sizes and display area.
    onChangedScreenSize();
}

Vec2 CameraScaler::CameraPosition(bool isWide) const {
    // Uses the rate that Fit has just set. For a 1080 by 2400 display and a 1080 by 1920 reference
    // the spare is 0 by 480. With no full-size panels and Top alignment the camera moves to y =
    // -480 / 2 = -240, which puts the designed area at the top edge.
    const Vec2 spare = DisplayAreaResolution() - referenceResolution;
    const float x = isWide ? spare.x : 0;
    // Full-size panels fill the spare height themselves; without them the designed area is moved to the edge.
    const float y = isWide || !manageFullSizeRect.empty() ? manageFullSizeOffset.y : -spare.y;
    return Vec2{x * SignOf(horizonalAlign), y * SignOf(verticalAlign)} / 2.0f;
}

} // namespace Kelmo
