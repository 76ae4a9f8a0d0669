#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Ads/IAdsPlatform.h"

namespace Kelmo {

/// A banner that is an object of the scene and promotes one of the maker's apps.
class LocalBannerController : public Component, public IAdsBanner {
public:
    void Show() override { Object().SetActive(true); }
    void Hide() override { Object().SetActive(false); }
    void Destroy() override { Object().Destroy(); }
    virtual bool IsReady() const { return true; }
    virtual void SetPosition(SceneObject& parent, Vec2 position);

    /// Opens an app's page in the store, tagged with the campaign. `iosId` has no effect here.
    static void MoveToStore(const std::string& iosId, const std::string& androidId, const std::string& campainName);

protected:
    void OnDestroy() override;
};

} // namespace Kelmo
