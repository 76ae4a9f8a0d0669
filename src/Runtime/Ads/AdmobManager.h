#pragma once

#include "Runtime/Ads/AdSlot.h"

#include <map>

namespace Kelmo {

enum class ConsentResult { Success, ConsentUpdateError, ConsentShowFormError, ConsentRequestError, InitializeError };
constexpr auto EnumNames(ConsentResult) {
    return NameTable("Success", "ConsentUpdateError", "ConsentShowFormError", "ConsentRequestError", "InitializeError");
}

/// The source of ads that stands on the ads network. Each placement holds an interstitial of its own, while those that
/// share an ad unit share its rewarded ad. Asking for either with a placement that has no unit throws.
///
/// `AdsManager` does not own its sources: whoever adds this one keeps it.
class AdmobManager : public Referable, public IAdsPlatform {
public:
    /// With `initialize` the network starts at once, ahead of the consent update.
    explicit AdmobManager(bool initialize = false);

    /// Gives placements their ad unit, in place of an earlier one.
    void SetAdsSettingAndroidOnly(const std::string& adsId, const AdsKey& type);
    void SetAdsSettingAndroidOnly(const std::string& adsId, const std::vector<AdsKey>& types);
    /// The units of another phone system, which are of no use here.
    void SetAdsSettingIOSOnly(const std::string& /*adsId*/, const AdsKey& /*type*/) {}
    void SetAdsSettingIOSOnly(const std::string& /*adsId*/, const std::vector<AdsKey>& /*types*/) {}

    /// Updates the consent and then, whatever came of that, starts the network.
    void Initialize(Action<> callback) override;
    void UpdateConsent(Action<ConsentResult> callback);

    void LoadInterstitial(const AdsKey& placement) override { adsData.at(placement).Data.Load(); }
    bool IsReadyInterstitial(const AdsKey& placement) override { return adsData.at(placement).Data.IsReady(); }
    void ShowInterstitial(const AdsKey& placement, Action<AdsResult> callback) override {
        adsData.at(placement).Data.Show(std::move(callback));
    }

    void LoadRewardBased(const AdsKey& placement) override { RewardedSlot(placement).Load(); }
    bool IsReadyRewardBased(const AdsKey& placement) override { return RewardedSlot(placement).IsReady(); }
    void ShowRewardBased(const AdsKey& placement, Action<AdsResult> callback) override {
        RewardedSlot(placement).Show(std::move(callback));
    }

    bool IsReadyBanner(const AdsKey& /*placement*/) override { return true; }
    Ref<IAdsBanner> CreateBanner(const AdsKey& placement, Color backColor,
                                 Action<IAdsBanner&> onLoadBannerAction) override;

    std::string TermsURL() const override;
    void SetUserConsent(bool /*isEnabled*/) override {}

private:
    struct AdsPlatformInfo {
        explicit AdsPlatformInfo(const std::string& unitId)
            : PlatformId(unitId), Data(AdFormat::Interstitial, unitId) {}

        std::string PlatformId;
        AdSlot Data;
    };

    void StartNetwork(Action<> callback);
    void ShowConsentForm(Action<ConsentResult> callback);
    AdSlot& RewardedSlot(const AdsKey& placement);

    std::map<AdsKey, AdsPlatformInfo> adsData;
    /// By ad unit.
    std::map<std::string, AdSlot> rewardedAdLoader;
};

} // namespace Kelmo
