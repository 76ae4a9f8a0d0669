#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Services/IAdNetwork.h"
#include "Runtime/Ads/IAdsPlatform.h"

namespace Kelmo {

/// A banner of the ads network. When its load fails it has itself replaced, after a wait that all banners share and
/// that doubles until one of them loads.
class AdmobBannerController : public Component, public IAdsBanner {
public:
    void Load(const std::string& unitId, AdsKey placement, Action<IAdsBanner&> onLoad);

    void Show() override;
    void Hide() override;
    void Destroy() override;
    static bool IsReady() { return true; }
    /// The banner goes to the top of the screen when `parent` is above its own parent's middle, else to the bottom.
    void SetPosition(SceneObject& parent, Vec2 position);

protected:
    void OnDestroy() override;

private:
    void OnLoaded();
    void OnLoadFailed();
    void Reload();

    /// Null once the banner was told to go.
    std::unique_ptr<IBannerView> bannerView;
    AdsKey adsPlacement;
    Action<IAdsBanner&> onLoadBannerAction;
};

} // namespace Kelmo
