/*
 * Shows an in-house advertisement panel in the role of an ad provider. A request passes through
 * Show to Open, which picks an app, locks the close button and starts the countdown; Close hides
 * the panel and reports to the caller. SelectedIndex is the shared state: SelectApp and Browse
 * write it, and the subscription made in Awake redraws the panel from it. Setup supplies the rates
 * and delays that these steps use.
 */
#include "Runtime/LocalAds/LocalAdsController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Engine/UI/Layout/Layout.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Extensions/ZefUtilExtensions.h"
#include "Runtime/LocalAds/LocalAdsService.h"
#include "Runtime/Pages/BackKey.h"
#include "Runtime/Publishing/PublishingUtil.h"
#include "Runtime/Tween/Countdown.h"

namespace Kelmo {
namespace {

// Lies outside the list on purpose, so that SelectedApp returns null and the panel shows ownView.
constexpr int NO_APP = -1;
constexpr std::string_view CLOSE_MARK = "X";

// A rate of 0.25 passes about one draw in four, and a rate of 1 passes them all.
bool Draw(float rate) {
    return Random::Range(0.0f, 1.0f) <= rate;
}

void ShowSprite(Image& image, const SpritePtr& sprite) {
    image.sprite = sprite;
    // An app may come without a picture; the image is then switched off instead of being drawn
    // empty.
    image.SetEnabled(sprite != nullptr);
}

} // namespace

void LocalAdsController::Awake() {
    const Translator& translator = LocalAdsService::Translator();
    sorvidMessage->SetText(translator.Get("sorvid_message"));
    appInfoPrice->SetText(translator.Get("free"));
    downloadText->SetText(translator.Get("download_title"));
    appInfoDownloadTitle->SetText(translator.Get("download"));
    appInfoPriceTitle->SetText(translator.Get("price"));
    appInfoReviewTitle->SetText(translator.Get("review"));
    // The immediate first call brings the panel in line with the index before any selection is
    // made.
    SelectedIndex.Subscribe({this, &LocalAdsController::ShowSelectedApp}, true);
}

void LocalAdsController::Setup(float newInterstitialRate, int newInterstitialShowingTime, float newRvRate,
                               int newRvShowingTime) {
    interstitialRate = newInterstitialRate;
    interstitialShowingTime = newInterstitialShowingTime;
    rvRate = newRvRate;
    rvShowingTime = newRvShowingTime;
}

// Forced views are ready without a draw. Otherwise each call draws anew, so two calls in a row may
// disagree.
bool LocalAdsController::IsReadyInterstitial(const AdsKey& /*placement*/) {
    return forcedViewCount > 0 || Draw(interstitialRate);
}

bool LocalAdsController::IsReadyRewardBased(const AdsKey& /*placement*/) {
    return Draw(rvRate);
}

void LocalAdsController::ShowInterstitial(const AdsKey& /*placement*/, Action<AdsResult> callback) {
    Show(interstitialShowingTime, std::move(callback));
}

void LocalAdsController::ShowRewardBased(const AdsKey& /*placement*/, Action<AdsResult> callback) {
    Show(rvShowingTime, std::move(callback));
}

std::string LocalAdsController::TermsURL() const {
    return Settings::Current().String("house_ads.privacy_url");
}

void LocalAdsController::Show(int seconds, Action<AdsResult> callback) {
    // Held until Close, which is the moment the caller gets its result. That result is Finished
    // for both kinds of ad.
    closeAction = [callback = std::move(callback)] { callback(AdsResult::Finished); };
    Open(seconds);
}

void LocalAdsController::Open(int enableCloseDealy) {
    // Close undoes this, so each opening needs its closing for the back key to work again.
    BackKey::Suspend();
    // Must precede SelectedApp, or the event would report the app of the previous showing.
    SelectApp();
    const LocalAdsData* app = SelectedApp();
    // The id is empty when ownView is shown.
    Analytics::Event("LocalAds_Open", {{"CloseDelay", enableCloseDealy}, {"AppId", app ? app->GooglePlayAppId : ""}});

    const auto allowClosing = [this] {
        closeText->SetText(CLOSE_MARK);
        closeButton->SetInteractable(true);
    };
    // Locked before the countdown starts, so that allowClosing has the last word on the button.
    closeButton->SetInteractable(false);
    Countdown(closeText, enableCloseDealy).SubscribeComplete({this, allowClosing});

    Object().SetActive(true);
    // Follows the selection and the activation, so the layout is computed for the texts now on
    // show.
    Layout::Force(Object());
}

void LocalAdsController::Close() {
    BackKey::Restore();
    Object().SetActive(false);
    closeText->SetText(CLOSE_MARK);
    // The action is taken out of the field before it runs, so a callback that shows the next ad at
    // once can store its own without losing it. It runs last, when the panel is already hidden.
    std::exchange(closeAction, {})();
}

void LocalAdsController::Down() {
    // Does nothing while ownView is shown, as there is no store page to open.
    if (const LocalAdsData* app = SelectedApp()) {
        Analytics::Event("LocalAds_Down", {{"AppId", app->GooglePlayAppId}});
        PublishingUtil::OpenStore(app->GooglePlayAppId, app->AppStoreAppId, "LocalAds");
    }
}

// Null for any index outside the list. The pointer leads into AdsList, so it must not be kept
// across a change of that list.
const LocalAdsData* LocalAdsController::SelectedApp() const {
    const int index = SelectedIndex.AsInt();
    return index >= 0 && index < std::ssize(AdsList) ? &AdsList[static_cast<size_t>(index)] : nullptr;
}

// Forced views walk the list in order, without asking IsCandidate; after them the choice is random
// among the candidates. Both kinds of ad come through here, so either uses up a forced view.
void LocalAdsController::SelectApp() {
    if (forcedViewCount > 0) {
        // From index 0 with two forced views, the calls select 0 and 1 and leave the index at 2
        // and the count at 0. Should the index pass the end of the list, SelectedApp gives null.
        SelectedIndex.SetAsInt(forcedViewAdsIndex++);
        --forcedViewCount;
        Log::Info("selectAds first {}/{}", forcedViewAdsIndex, forcedViewCount);
        return;
    }
    std::vector<int> candidates;
    for (size_t index = 0; index < AdsList.size(); ++index) {
        if (AdsList[index].IsCandidate()) {
            candidates.push_back(static_cast<int>(index));
        }
    }
    // The front of a shuffled list is a random pick. The list holds indexes, so shuffling leaves
    // AdsList in its order.
    SelectedIndex.SetAsInt(candidates.empty() ? NO_APP : ZefUtilExtensions::Shuffle(candidates).front());
}

void LocalAdsController::Browse(int step) {
    // Also ensures that the list is not empty, without which the remainder below would divide by
    // zero.
    if (SelectedApp()) {
        const int count = static_cast<int>(AdsList.size());
        // Adding count keeps the sum from going negative when stepping back. With five apps, a
        // step of -1 from index 0 gives 4 % 5 = 4, and a step of 1 from index 4 gives 10 % 5 = 0.
        SelectedIndex.SetAsInt((SelectedIndex.AsInt() + step + count) % count);
    }
}

void LocalAdsController::ShowSelectedApp() {
    const LocalAdsData* app = SelectedApp();
    // Exactly one of the two views is active. The app view keeps its old content while hidden and
    // is refilled before it is used again.
    appView->SetActive(app != nullptr);
    ownView->SetActive(app == nullptr);
    if (!app) {
        return;
    }
    for (const auto& graphic : BackgroundColorTargets) {
        graphic->color = app->BackgroundColor;
    }
    for (const auto& graphic : ButtonColorTargets) {
        graphic->color = app->ButtonColor;
    }
    title->SetText(app->Title);
    appInfoReview->SetText(app->Review);
    appInfoDownload->SetText(app->Donwload);
    ShowSprite(*icon, app->Icon);
    ShowSprite(*screenshot, app->Screenshot);
}

} // namespace Kelmo
