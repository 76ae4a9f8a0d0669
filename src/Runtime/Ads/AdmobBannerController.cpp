/*
 * Runs one banner view of the ads network on behalf of a scene object. `Load` creates the view and
 * starts it after a short delay. A success resets the shared wait, while a failure lengthens it
 * and then has `AdsManager` build a new banner with the same placement and callback. The delays
 * carry the scene object as their target, which is how they are cancelled.
 */
#include "Runtime/Ads/AdmobBannerController.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Services.h"
#include "Runtime/Ads/AdsManager.h"
#include "Runtime/Ads/OnMainThread.h"
#include "Runtime/Analytics/Analytics.h"

namespace Kelmo {
namespace {

constexpr float LOAD_DELAY = 0.1f;
constexpr float MAX_RELOAD_TIME = 600;

struct Backoff {
    float reloadTime = 30;
};

} // namespace

void AdmobBannerController::Load(const std::string& unitId, AdsKey placement, Action<IAdsBanner&> onLoad) {
    adsPlacement = std::move(placement);
    onLoadBannerAction = std::move(onLoad);
    IBannerView::Events events{
        .onLoaded = OnMainThread(this, [this] { OnLoaded(); }),
        .onLoadFailed = OnMainThread(this, [this] { OnLoadFailed(); }),
    };
    bannerView = Services::Current().ads->CreateBanner(unitId, std::move(events));
    ZefTween::Delay(LOAD_DELAY).SetTargetObject(Object()).SubscribeComplete({this, [this] { bannerView->Load(); }});
}

void AdmobBannerController::Show() {
    if (bannerView) {
        bannerView->Show();
    }
}

void AdmobBannerController::Hide() {
    if (bannerView) {
        bannerView->Hide();
    }
}

void AdmobBannerController::Destroy() {
    // Comes before the reset below, because the delayed load uses `bannerView` without a test.
    ZefTween::Cancel(Object());
    Object().Destroy();
    bannerView.reset();
}

void AdmobBannerController::SetPosition(SceneObject& parent, Vec2 position) {
    Object().SetParent(parent);
    Object().SetLocalPosition(position);
    if (bannerView) {
        bannerView->SetPosition(parent.LocalPosition().y > 0 ? BannerPosition::Top : BannerPosition::Bottom);
    }
}

void AdmobBannerController::OnDestroy() {
    ZefTween::Cancel(Object());
    AdsManager::Instance().RemoveBanner(*this);
}

void AdmobBannerController::OnLoaded() {
    // The wait is back at 30, so the next failure of any banner waits 60.
    Global<Backoff>() = {};
    onLoadBannerAction(*this);
}

void AdmobBannerController::OnLoadFailed() {
    float& reloadTime = Global<Backoff>().reloadTime;
    // Doubled before it is used: the first failure waits 60 seconds, then 120, 240, 480 and from
    // there on 600.
    reloadTime = std::min(reloadTime * 2, MAX_RELOAD_TIME);
    ZefTween::Delay(reloadTime).SetTargetObject(Object()).SubscribeComplete({this, &AdmobBannerController::Reload});
}

void AdmobBannerController::Reload() {
    try {
        AdsManager::Instance().CreateBanner(adsPlacement, Color{0, 0, 0, 1}, onLoadBannerAction);
        // Needed when the manager found no new banner, since it then leaves this one alone.
        Object().Destroy();
    } catch (...) {
        Log::Error("reload banner error reload time is {}", Global<Backoff>().reloadTime);
        Analytics::LogException(std::current_exception());
    }
}

} // namespace Kelmo
