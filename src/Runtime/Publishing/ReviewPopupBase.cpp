/*
 * Leads the player through one or two questions and closes on the last answer. `Setup` comes
 * first, as it provides the saved variables, the translator and the link from `mode` to
 * `ShowMode`. `ShouldOpen` judges an occasion and `Open` starts the dialogue by setting `mode`;
 * the buttons read `mode` and either move it on, which puts up new texts, or close the popup. The
 * interstitial methods are another way into the same two steps, with a callback that `Close`
 * settles.
 */
#include "Runtime/Publishing/ReviewPopupBase.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Layout/Layout.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Pages/BackKey.h"
#include "Runtime/Publishing/PublishingUtil.h"
#include "Runtime/Translate/Translator.h"

namespace Kelmo {
namespace {

constexpr const char* NO_APP_ID = "[ReviewPopup] Not Setup appid";
constexpr int COUNT_AFTER_REFUSAL = -20;

} // namespace

void ReviewPopupBase::Setup(int firstSession, int term, const std::string& iosAppId, const std::string& androidAppId,
                            bool isFastReviewRequest) {
    translator = std::make_shared<Translator>("ReviewTranslate", "ReviewTranslateText");
    Object().SetActive(false);
    appId = androidAppId;
    if (iosAppId.empty() || androidAppId.empty()) {
        Log::Error("{}", NO_APP_ID);
    }
    reviewCounting = TableService::GetProperty(PublishingUtil::REVIEW_COUNT, IntVariable(1));
    isWroteReview = TableService::GetProperty(PublishingUtil::IS_WRITE_REVIEW, BoolVariable(false));
    firstReviewSession = firstSession;
    showTerm = term;
    isFastReviewReqeust = isFastReviewRequest;

    const EnumVariable<Mode>::Listener showMode{this, &ReviewPopupBase::ShowMode};
    mode.Unsubscribe(showMode); // That of an earlier set-up.
    mode.Subscribe(showMode);
}

// A refusal by the first test leaves the count alone, so launches before the first session add
// nothing to it. The count is read before it is raised, and the answer belongs to the occasion at
// hand.
bool ReviewPopupBase::ShouldOpen(bool isCouting) {
    if (isOpend || TableService::SessionCount() < firstReviewSession || isWroteReview->AsBool()) {
        return false;
    }
    const int count = reviewCounting->AsInt();
    if (isCouting) {
        reviewCounting->AddInt(1);
        TableService::Save();
    }
    // With a term of 3, counts of 1 and 2 give false and 3 gives true; a count of 0 or less opens
    // whatever the term. Testing the term for 0 keeps the remainder from dividing by zero.
    return count <= 0 || (showTerm != 0 && count % showTerm == 0);
}

void ReviewPopupBase::Open() {
    if (appId.empty()) {
        throw std::logic_error(NO_APP_ID);
    }
    BackKey::Suspend();
    isOpend = true;
    Object().SetActive(true);
    mode.SetAsEnum(Mode::Enjoy);
}

void ReviewPopupBase::Close() {
    BackKey::Restore();
    developer->StopDance();
    Object().SetActive(false);
    OnClose();
    // Emptied before the call, so that the callback does not run again at a later `Close` and can
    // itself store a new one. It hears `Finished` whatever the player chose.
    std::exchange(onCloseByAds, {})(AdsResult::Finished);
}

void ReviewPopupBase::OnClickedLeftButton() {
    switch (mode.AsEnum()) {
    case Mode::Enjoy:
        mode.SetAsEnum(Mode::Feedback);
        // Saved while the feedback question is still open, so quitting there does not bring the
        // popup back on a later launch. The left button of the review question sets no flag, and
        // that player can be asked again.
        isWroteReview->SetAsBool(true);
        reviewCounting->SetAsInt(COUNT_AFTER_REFUSAL);
        TableService::Save();
        break;
    case Mode::Feedback: CloseWith("Feedback_close"); break;
    case Mode::Review: CloseWith("Review_close"); break;
    }
}

void ReviewPopupBase::OnclickedRightButton() {
    switch (mode.AsEnum()) {
    case Mode::Enjoy: mode.SetAsEnum(Mode::Review); break;
    case Mode::Feedback:
        PublishingUtil::OpenFacebookPage();
        CloseWith("Feedback");
        break;
    case Mode::Review: OpenReview(); break;
    }
}

bool ReviewPopupBase::IsReadyInterstitial(const AdsKey& placement) {
    // An unset list serves every placement, an empty one none. A placement that is not served
    // never reaches `ShouldOpen` and uses up no count.
    const bool isServed = !adsTypesForShow || std::ranges::count(*adsTypesForShow, placement) > 0;
    return isServed && ShouldOpen(true);
}

void ReviewPopupBase::ShowInterstitial(const AdsKey& /*placement*/, Action<AdsResult> callback) {
    onCloseByAds = std::move(callback);
    Open();
}

void ReviewPopupBase::ShowRewardBased(const AdsKey& /*placement*/, Action<AdsResult> /*callback*/) {
    throw std::logic_error("The review popup is not implemented as a rewarded ad");
}

Ref<IAdsBanner> ReviewPopupBase::CreateBanner(const AdsKey& /*placement*/, Color /*backColor*/,
                                              Action<IAdsBanner&> /*onLoad*/) {
    throw std::logic_error("The review popup is not implemented as a banner");
}

void ReviewPopupBase::ShowMode() {
    switch (mode.AsEnum()) {
    case Mode::Enjoy:
        Ask("review_enjoy", "review_not_really", "review_yes");
        developer->PlayHadsUpDance();
        break;
    case Mode::Feedback: Ask("review_feedback", "review_no", "review_yes"); break;
    // The fast way closes the popup from inside this listener, without showing the review
    // question.
    case Mode::Review: isFastReviewReqeust ? OpenReview() : Ask("review_request", "review_later", "review_ok"); break;
    }
}

void ReviewPopupBase::Ask(std::string_view messageId, std::string_view leftId, std::string_view rightId) const {
    messageText->SetText(translator->Get(messageId));
    leftButtonText->SetText(translator->Get(leftId));
    rightButtonText->SetText(translator->Get(rightId));
    Layout::Force(messageText->Object());
}

void ReviewPopupBase::OpenReview() {
    PublishingUtil::OpenReview(appId, appId); // It also saves that a review was written.
    CloseWith("Yes");
}

void ReviewPopupBase::CloseWith(const char* result) {
    Close();
    Analytics::Event("ReviewPopup", {{"Result", result}});
}

} // namespace Kelmo
