/*
 * Opens configured pages and paces the requests for a review. `OpenReview` first saves that a
 * review was written and then starts the review flow, which falls back to the store page at
 * whichever stage fails. `IsReviewTime` decides from that saved note, a saved counter and a flag
 * held in memory only.
 */
#include "Runtime/Publishing/PublishingUtil.h"

#include "Engine/Core/Settings.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/ISystem.h"
#include "Engine/Scene/Http.h"
#include "Engine/Services/Services.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo::PublishingUtil {
namespace {

struct ReviewState {
    bool notRequestReviewToday = false;
};

void ReportReview(const char* result) {
    Analytics::Event("GoogleInappReview", {{"Result", result}});
}

// The `result` label tells the stages apart in the event: creating the flow is Exception1,
// requesting it Exception2 and launching it Exception3.
void FallBackToStore(const std::string& appId, const std::string& logLine, const char* result) {
    OpenStore(appId, {}, "review");
    Log::Info("{}", logLine);
    ReportReview(result);
}

// `OpenReview` does not wait for this task, so the id is taken by value: a reference could dangle
// once the coroutine is suspended.
Task<> RunReviewFlow(std::string appId) {
    Log::Info("googlePlayReview");
    std::unique_ptr<IReviewFlow> flow;
    try {
        flow = Services::Current().review->CreateFlow();
    } catch (...) {
        FallBackToStore(appId, "ReviewManager exception", "Exception1");
        co_return;
    }
    // Both steps return an error text, or nothing on success, and the launch is tried only after a
    // request without error.
    if (const auto requestError = co_await flow->Request()) {
        FallBackToStore(appId, "RequestReviewFlow Error : " + *requestError, "Exception2");
    } else if (const auto launchError = co_await flow->Launch()) {
        FallBackToStore(appId, "LaunchReviewFlow Error : " + *launchError, "Exception3");
    } else {
        Log::Info("complete review");
        ReportReview("Complete");
    }
}

} // namespace

void OpenStore(const std::string& androidAppId, const std::string& /*iosAppId*/, const std::string& utm) {
    if (const std::string& store = Settings::Current().String("store.url"); !store.empty()) {
        // The configured text must end where the app id can follow. Inside the referrer, "=" and
        // "&" are written as %3D and %26, so that the source and the campaign stay parts of that
        // one value.
        Host::Current().system->OpenUrl(store + Http::EscapeUrl(androidAppId) +
                                        "&referrer=utm_source%3Dsorvid%26utm_campaign%3D" + Http::EscapeUrl(utm));
    }
}

void OpenReview(const std::string& androidAppId, const std::string& /*iosAppId*/) {
    // Saved before the flow starts, so `IsReviewTime` is false from now on, however the flow ends.
    SaveWriteReview();
    RunReviewFlow(androidAppId);
}

void OpenFacebookPage() {
    if (const std::string& page = Settings::Current().String("store.social_url"); !page.empty()) {
        Host::Current().system->OpenUrl(page);
    }
}

void SaveWriteReview() {
    TableService::GetProperty(IS_WRITE_REVIEW, BoolVariable(true))->SetAsBool(true);
    TableService::Save();
}

bool IsWriteReview() {
    const auto property = TableService::GetProperty(IS_WRITE_REVIEW);
    // A property that is absent counts as no review written.
    return property && property->AsBool();
}

bool IsReviewTime(int every, bool counting) {
    // Returns before the counter is touched, so these occasions are not counted.
    if (IsWriteReview() || NotRequestReviewToday()) {
        return false;
    }
    const auto property = TableService::GetProperty(REVIEW_COUNT, IntVariable(1));
    const int64_t count = property->AsInt();
    if (counting) {
        property->SetAsInt(static_cast<int>(count + 1));
        TableService::Save();
    }
    // Judges the count as it was before this occasion was added. From a first value of 1 and with
    // `every` at 3, counting calls see 1, 2 and 3, and the third is true. Zero is handled apart
    // because a remainder by zero is undefined.
    return every == 0 ? count == 0 : count % every == 0;
}

bool& NotRequestReviewToday() {
    // Given out by reference, so that callers set the flag by assigning to the call.
    return Global<ReviewState>().notRequestReviewToday;
}

} // namespace Kelmo::PublishingUtil
