/*
 * Fills each slot with its local implementation at construction, so code that reaches the shared
 * instance finds no null pointer there until somebody assigns one. Each slot can be replaced on
 * its own.
 */
#include "Engine/Services/Services.h"

#include "Engine/Services/Local/EmptyAdNetwork.h"
#include "Engine/Services/Local/LocalAppPlatform.h"
#include "Engine/Services/Local/LocalEngineCloud.h"
#include "Engine/Services/Local/LocalRemoteConfig.h"
#include "Engine/Services/Local/UnavailableReviewService.h"

namespace Kelmo {

Services::Services()
    : ads(std::make_shared<EmptyAdNetwork>()),
      platform(std::make_shared<LocalAppPlatform>()),
      remoteConfig(std::make_shared<LocalRemoteConfig>()),
      cloud(std::make_shared<LocalEngineCloud>()),
      review(std::make_shared<UnavailableReviewService>()) {}

} // namespace Kelmo
