/*
 * Connects the ads network to the interface that `AdsManager` asks. Starting up is a chain of
 * answers: the consent update, the consent form, the start of the network and last the caller's
 * callback. A consent error is logged and cuts the consent part short, but the network is started
 * all the same. Interstitials live in the entry of their placement, rewarded ads in a second map
 * that is filled on first use.
 */
#include "Runtime/Ads/AdmobManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Engine/Services/Services.h"
#include "Runtime/Ads/AdmobBannerController.h"
#include "Runtime/Ads/OnMainThread.h"

namespace Kelmo {

AdmobManager::AdmobManager(bool initialize) {
    if (initialize) {
        // The answer is dropped. `Initialize` calls `Start` again and waits for that answer.
        Services::Current().ads->Start([](const std::string& /*status*/) {});
    }
}

void AdmobManager::SetAdsSettingAndroidOnly(const std::string& adsId, const AdsKey& type) {
    // `try_emplace` leaves an existing entry as it is, and a slot cannot be assigned, so the old
    // entry has to go first. An interstitial it had loaded goes with it.
    adsData.erase(type);
    adsData.try_emplace(type, adsId);
}

void AdmobManager::SetAdsSettingAndroidOnly(const std::string& adsId, const std::vector<AdsKey>& types) {
    for (const AdsKey& type : types) {
        // Each placement gets an entry of its own, so two placements with the same unit still load
        // two interstitials.
        SetAdsSettingAndroidOnly(adsId, type);
    }
}

void AdmobManager::Initialize(Action<> callback) {
    Log::Info("[Admob] start Initialize");
    const auto onConsent = [this, callback](ConsentResult result) {
        Log::Info("[Admob] UpdateConsent result: {}", EnumToString(result));
        StartNetwork(callback);
    };
    UpdateConsent({this, onConsent});
}

void AdmobManager::StartNetwork(Action<> callback) {
    Services::Current().ads->Start(OnMainThread<std::string>(this, [callback](const std::string& status) {
        Log::Info("[Admob] Initialize result: {}", status);
        callback();
    }));
}

void AdmobManager::UpdateConsent(Action<ConsentResult> callback) {
    Log::Info("[Admob] start UpdateConsent");
    const ConsentRequest request{.testDevices = Settings::Current().List("ads.consent_test_devices")};
    Services::Current().ads->UpdateConsent(request, OnMainThread<AdError>(this, [this, callback](const AdError& error) {
                                               Log::Info("[Admob] start OnConsentInfoUpdated");
                                               if (error) {
                                                   Log::Error("[Admob] consentError1 {}", *error);
                                                   // Ends the consent part here; the form is not asked
                                                   // for after a failed update.
                                                   callback(ConsentResult::ConsentUpdateError);
                                               } else {
                                                   ShowConsentForm(callback);
                                               }
                                           }));
}

void AdmobManager::ShowConsentForm(Action<ConsentResult> callback) {
    Services::Current().ads->ShowConsentFormIfRequired(OnMainThread<AdError>(this, [callback](const AdError& error) {
        if (error) {
            Log::Error("[Admob] consentError2 {}", *error);
            callback(ConsentResult::ConsentShowFormError);
        } else {
            // A form that ended without an error does not mean that consent was given, so the
            // network is asked whether ads may be requested.
            callback(Services::Current().ads->CanRequestAds() ? ConsentResult::Success
                                                              : ConsentResult::ConsentRequestError);
        }
    }));
}

Ref<IAdsBanner> AdmobManager::CreateBanner(const AdsKey& placement, Color /*backColor*/,
                                           Action<IAdsBanner&> onLoadBannerAction) {
    const auto found = adsData.find(placement);
    if (found == adsData.end()) {
        // Null lets `AdsManager` go on to its next source, whereas the interstitial and rewarded
        // calls throw for such a placement.
        return nullptr;
    }
    auto& banner = SceneObject::Create("AdmobBanner").AddComponent<AdmobBannerController>();
    banner.Load(found->second.PlatformId, placement, std::move(onLoadBannerAction));
    return banner;
}

std::string AdmobManager::TermsURL() const {
    return Settings::Current().String("privacy.ads_url");
}

AdSlot& AdmobManager::RewardedSlot(const AdsKey& placement) {
    const std::string& unitId = adsData.at(placement).PlatformId;
    // Builds a slot only for a unit that has none yet. Two placements with one unit get the same
    // slot, so an ad loaded through the first is ready for the second, and showing it empties the
    // slot for both. Entries of a map stay where they are, so the reference outlives later
    // insertions.
    return rewardedAdLoader.try_emplace(unitId, AdFormat::Rewarded, unitId).first->second;
}

} // namespace Kelmo
