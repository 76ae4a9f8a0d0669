#include "Runtime/LocalAds/LocalBannerController.h"

#include "Engine/Services/Services.h"
#include "Runtime/Ads/AdsManager.h"
#include "Runtime/Publishing/PublishingUtil.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {

void LocalBannerController::SetPosition(SceneObject& parent, Vec2 position) {
    Object().SetParent(parent);
    Object().SetLocalPosition(position);
    Object().SetLocalScale({1, 1});
}

void LocalBannerController::MoveToStore(const std::string& iosId, const std::string& androidId,
                                        const std::string& campainName) {
    Services::Current().cloud->CustomEvent("clickHouseAds",
                                           {{"type", "houseAds"}, {"id", androidId}, {"campaign", campainName}});
    PublishingUtil::OpenStore(androidId, iosId, campainName);
}

void LocalBannerController::OnDestroy() {
    AdsManager::Instance().RemoveBanner(*this);
    ZefTween::Cancel(Object());
}

} // namespace Kelmo
