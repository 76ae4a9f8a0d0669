#pragma once

#include "Engine/Core/Registry.h"
#include "Engine/Services/IAdNetwork.h"
#include "Engine/Services/IAppPlatform.h"
#include "Engine/Services/IEngineCloud.h"
#include "Engine/Services/IRemoteConfig.h"
#include "Engine/Services/IReviewService.h"

namespace Kelmo {

/// The services that a phone has and a desktop lacks. Each starts as its local stand-in; tests put their own in place.
struct Services {
    static Services& Current() { return Global<Services>(); }

    Services();

    std::shared_ptr<IAdNetwork> ads;
    std::shared_ptr<IAppPlatform> platform;
    std::shared_ptr<IRemoteConfig> remoteConfig;
    std::shared_ptr<IEngineCloud> cloud;
    std::shared_ptr<IReviewService> review;
};

} // namespace Kelmo
