/*
 * Connects the ad manager with the AdMob network and with the game's dimming, music and analytics.
 * `Wire` gives the placements their ad units and registers the two callbacks that run around an
 * ad. `OnBeforePlay` dims the screen and pauses the music, and `OnAfterPlayed` undoes both and
 * reports the result. `Start` loads ads for placements that `Wire` registers, so `Wire` comes
 * first.
 */
#include "Scripts/Data/Services/GameAds.h"

#include "Engine/Core/Settings.h"
#include "Runtime/Ads/AdmobManager.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Util/DimmedManager.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo::GameAds {
namespace {

using enum AdsPlacement;

constexpr std::array INTERSTITIAL_PLACEMENTS{ClearGame, RestartGame, MoveToMusium};
constexpr std::array REWARDED_PLACEMENTS{Hint,     Skip,     RestorePerfect, VisitorToast,
                                         BuyFloor, BuyStage, TripleGold,     CheckInRewardDouble};
constexpr Color AD_TINT = Colors::BLACK.WithAlpha(0.3f);
constexpr float MUSIC_RESUME_SECONDS = 0.1f;

// `Wire` gives this to the manager as the readiness test of each interstitial placement, and its
// constant answer keeps them from being reported as ready.
bool isReadyInterstitial() {
    return false;
}

void OnBeforePlay(const AdsKey& placement, AdsType type) {
    Log::Info("[Ads] Before Play {} thread main", placement.name);
    DimmedManager::Instance().Enable(AD_TINT, "");
    // The sound manager may be absent, so both callbacks test for it before they use it.
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->PauseBGM();
    }
    if (type == AdsType::Interstital) {
        GameService::AdsManager().UpdateLastPlayedAdsTimeAll(0);
    }
}

void OnAfterPlayed(const AdsKey& placement, AdsType type, AdsResult result) {
    if (type == AdsType::RewardBase) {
        const Constant& constant = GameService::Constant();
        // One operand is widened first so that the subtraction cannot overflow an int. Settings of
        // 30 and 60 give -30; equal settings give 0, the value that is passed before an
        // interstitial.
        const int64_t offset = int64_t{constant.RvInterstitialTime.AsInt()} - constant.InterstitialTime.AsInt();
        GameService::AdsManager().UpdateLastPlayedAdsTimeAll(offset);
    }
    Log::Info("[Ads] After Played /{}/{} thread main", placement.name, EnumToString(result));
    DimmedManager::Instance().Disable();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        // The music comes back a tenth of a second after the dimming is lifted, not in the same
        // step.
        ZefTween::Delay(MUSIC_RESUME_SECONDS).SubscribeComplete({sound, &SoundManager::PlayBGM});
    }
    Analytics::Event("play_ads_" + placement.name, {{"result", EnumToString(result)}});
}

} // namespace

void Wire() {
    const Settings& settings = Settings::Current();
    AdsManager& ads = GameService::AdsManager();
    auto& network = Global<AdmobManager>();

    for (const AdsPlacement placement : INTERSTITIAL_PLACEMENTS) {
        network.SetAdsSettingAndroidOnly(settings.String("ads.interstitial_unit"), placement);
        ads.CustomReadyInterstitial(placement, isReadyInterstitial);
        ads.SetAdsSetting(placement, GameService::Constant().InterstitialTime);
    }
    for (const AdsPlacement placement : REWARDED_PLACEMENTS) {
        network.SetAdsSettingAndroidOnly(settings.String("ads.rewarded_unit"), placement);
        // Rewarded placements get a fixed 0 where the interstitial ones get the interval from the
        // tuning constants.
        ads.SetAdsSetting(placement, 0);
    }
    network.SetAdsSettingAndroidOnly(settings.String("ads.banner_unit"), Banner);

    ads.AddAdsPlatform(network);
    ads.SubscribeAfterPlayedAds(OnAfterPlayed);
    ads.SubscribeBeforePlayAds(OnBeforePlay);
}

void Start() {
    // Loading waits for the callback of the initialization. It names one placement of each kind;
    // the others of that kind were registered with the same unit setting.
    GameService::AdsManager().Initialize(true, [] {
        GameService::AdsManager().LoadInterstitial(ClearGame);
        GameService::AdsManager().LoadRewardBased(Hint);
    });
}

} // namespace Kelmo::GameAds
