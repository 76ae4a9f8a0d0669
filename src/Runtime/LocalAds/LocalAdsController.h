#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Runtime/Ads/IAdsPlatform.h"
#include "Runtime/DB/Variable/Scalars.h"
#include "Runtime/LocalAds/LocalAdsData.h"

namespace Kelmo {

/// A full-screen panel that promotes one of the maker's apps, and the source of ads that shows it. It is ready by
/// chance, can be closed after a countdown, and always answers `Finished`. Its object starts hidden.
class LocalAdsController : public Component, public IAdsPlatform {
public:
    /// The rates are chances of being ready, from 0 to 1; the times are the countdowns, in seconds.
    void Setup(float newInterstitialRate, int newInterstitialShowingTime, float newRvRate, int newRvShowingTime);
    /// So many of the next opens show the list in order, and interstitials are ready until then.
    void SetForcedViewCount(int count) { forcedViewCount = count; }

    /// It can be closed one second after the countdown has reached 0.
    void Open(int enableCloseDealy);
    void Close();
    /// Opens the store page of the app on show.
    void Down();
    void Next() { Browse(1); }
    void Prev() { Browse(-1); }

    void LoadInterstitial(const AdsKey& /*placement*/) override {}
    bool IsReadyInterstitial(const AdsKey& placement) override;
    void ShowInterstitial(const AdsKey& placement, Action<AdsResult> callback) override;
    void LoadRewardBased(const AdsKey& /*placement*/) override {}
    bool IsReadyRewardBased(const AdsKey& placement) override;
    void ShowRewardBased(const AdsKey& placement, Action<AdsResult> callback) override;
    bool IsReadyBanner(const AdsKey& /*placement*/) override { return false; }
    Ref<IAdsBanner> CreateBanner(const AdsKey&, Color, Action<IAdsBanner&>) override { return {}; }
    std::string TermsURL() const override;
    void SetUserConsent(bool /*isEnabled*/) override {}
    /// Never calls back: the panel joins the sources after they were started.
    void Initialize(Action<> /*callback*/) override {}

    /// Holds all that is about the app on show. Where there is none to promote, `ownView` takes its place.
    Ref<SceneObject> appView;
    Ref<SceneObject> ownView;

    Ref<Text> title;
    Ref<Text> sorvidMessage;
    Ref<Text> downloadText;
    Ref<Text> appInfoReviewTitle;
    Ref<Text> appInfoDownloadTitle;
    Ref<Text> appInfoPriceTitle;
    Ref<Text> appInfoReview;
    Ref<Text> appInfoDownload;
    Ref<Text> appInfoPrice;
    Ref<Text> closeText;
    Ref<Image> icon;
    Ref<Image> screenshot;
    Ref<Button> closeButton;

    std::vector<LocalAdsData> AdsList;
    std::vector<Ref<Graphic>> BackgroundColorTargets;
    std::vector<Ref<Graphic>> ButtonColorTargets;
    /// Into `AdsList`; outside it when no app is on show.
    IntVariable SelectedIndex;

protected:
    void Awake() override;

private:
    void Show(int seconds, Action<AdsResult> callback);
    const LocalAdsData* SelectedApp() const;
    void SelectApp();
    void Browse(int step);
    void ShowSelectedApp();

    Action<> closeAction;
    float interstitialRate = 1;
    int interstitialShowingTime = 5;
    float rvRate = 1;
    int rvShowingTime = 15;
    int forcedViewCount = -1;
    int forcedViewAdsIndex = 0;
};

} // namespace Kelmo
