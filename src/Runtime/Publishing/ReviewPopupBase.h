#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/Ads/IAdsPlatform.h"
#include "Runtime/DB/Variable/EnumVariable.h"
#include "Runtime/UI/Scripts/Group/Developer/DeveloperController.h"

namespace Kelmo {

class Translator;

/// Asks whether the player enjoys the app, and then for a review or for feedback. It opens at most once in a run, and
/// never again after a review or a "not really".
///
/// As a source of ads it takes the place of interstitials. It has no other kind, so it must not be the last resort.
class ReviewPopupBase : public Component, public IAdsPlatform {
public:
    enum class Mode { Enjoy, Feedback, Review };
    friend constexpr auto EnumNames(Mode) { return NameTable("Enjoy", "Feedback", "Review"); }

    /// From launch number `firstSession` on, it may open on every `term`-th counted occasion. With
    /// `isFastReviewRequest`, a player who enjoys the app goes straight to the review.
    void Setup(int firstSession, int term, const std::string& iosAppId, const std::string& androidAppId,
               bool isFastReviewRequest);
    /// `isCouting` counts this occasion, after it has been judged.
    bool ShouldOpen(bool isCouting);
    /// Throws when it has no app id.
    void Open();
    void Close();

    void OnClickedLeftButton();
    void OnclickedRightButton();

    /// Until this is called it serves every placement.
    void SetAdsPlacementForShow(std::vector<AdsKey> adsPlacements) { adsTypesForShow = std::move(adsPlacements); }

    void LoadInterstitial(const AdsKey& /*placement*/) override {}
    /// Counts as an occasion.
    bool IsReadyInterstitial(const AdsKey& placement) override;
    void ShowInterstitial(const AdsKey& placement, Action<AdsResult> callback) override;
    void LoadRewardBased(const AdsKey& /*placement*/) override {}
    bool IsReadyRewardBased(const AdsKey& /*placement*/) override { return false; }
    void ShowRewardBased(const AdsKey& placement, Action<AdsResult> callback) override;
    bool IsReadyBanner(const AdsKey& /*placement*/) override { return false; }
    Ref<IAdsBanner> CreateBanner(const AdsKey& placement, Color backColor, Action<IAdsBanner&> onLoad) override;
    std::string TermsURL() const override { return {}; }
    void SetUserConsent(bool /*isEnabled*/) override {}
    void Initialize(Action<> callback) override { callback(); }

    Ref<Text> messageText;
    Ref<Text> leftButtonText;
    Ref<Text> rightButtonText;
    Ref<Sorvid::Developer::DeveloperController> developer;

    Action<> OnClose;

private:
    void ShowMode();
    void Ask(std::string_view messageId, std::string_view leftId, std::string_view rightId) const;
    void OpenReview();
    void CloseWith(const char* result);

    EnumVariable<Mode> mode;
    std::string appId;
    bool isOpend = false;
    std::shared_ptr<IVariable> reviewCounting;
    std::shared_ptr<IVariable> isWroteReview;
    int firstReviewSession = 1;
    int showTerm = 1;
    bool isFastReviewReqeust = false;
    std::shared_ptr<const Translator> translator;
    std::optional<std::vector<AdsKey>> adsTypesForShow;
    Action<AdsResult> onCloseByAds;
};

} // namespace Kelmo
