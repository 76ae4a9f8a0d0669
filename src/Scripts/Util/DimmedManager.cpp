/*
 * Turns a count of requests into the state of one blocking image. Enable and Disable both go
 * through SetDimmedCount, which also notes the frame of the change; at quit, that frame tells a
 * block in progress from one left on.
 */
#include "Scripts/Util/DimmedManager.h"

#include "Engine/Scene/Time.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo::Oradel::UI {

void DimmedManager::Enable(Color color, std::string_view text) {
    if (tweenTracker.IsComplete()) {
        image->color = color;
    }
    message->SetText(text);
    SetDimmedCount(count + 1);
}

void DimmedManager::SetDimmedCount(int value) {
    // A surplus Disable at 0 is clamped from -1 to 0, so the next Enable still reaches 1 and shows
    // the image.
    count = std::max(value, 0);
    image->SetEnabled(count > 0);
    lastDimmedFrame = Time::Current().frameCount;
    if (count == 0) {
        image->color = Colors::CLEAR;
        message->SetText("");
    }
}

Tween& DimmedManager::PlayAlphaTween(Color color, float fromAlpha, float toAlpha, float time) {
    // The tracker is how Enable learns that a fade is running.
    return ZefTween::Value(fromAlpha, toAlpha, time)
        .SubscribeUpdate({this, [this, color](Vec4 alpha) { image->color = color.WithAlpha(alpha.x); }})
        .SetTracker(tweenTracker);
}

void DimmedManager::OnApplicationQuit() {
    if (count == 0) {
        return;
    }
    const AdsManager& ads = GameService::AdsManager();
    // An ad may block for long, so it is reported as an event. Otherwise, with the last change at
    // frame 1000, a quit at 1180 passes and one at 1181 throws.
    if (ads.IsShowingAds()) {
        Log::Info("Quit in Ad");
        Analytics::Event("QuitInAd", {{"AdType", ads.IsShowingInterstital() ? "Interstitial" : "Rewarded"},
                                      {"ClearedLevelCount", GameService::Instance().CleardLevelCount.AsInt()},
                                      {"IsSetup", TableService::IsSetup()}});
    } else if (Time::Current().frameCount - lastDimmedFrame > LONGEST_BLOCK_FRAMES) {
        Log::Info("Dimmed count: {} / lastDimmed: {}", count, lastDimmedFrame);
        throw DimmedExepction("Dimmed Is Enable");
    }
}

} // namespace Kelmo::Oradel::UI
