#pragma once

#include <string>

/// The store, the request for a review and the maker's page. The identifiers on a second store have no effect here.
namespace Kelmo::PublishingUtil {

// The app properties that pace the requests for a review.
inline constexpr std::string_view IS_WRITE_REVIEW = "isWriteReview";
inline constexpr std::string_view REVIEW_COUNT = "reviewCount";

/// Opens an app's page in the store, tagged with the campaign `utm`.
void OpenStore(const std::string& androidAppId, const std::string& iosAppId, const std::string& utm);
/// Notes that the player went to write a review, and starts the review flow; where that fails, the store page opens.
void OpenReview(const std::string& androidAppId, const std::string& iosAppId);
/// Does nothing when the page's address is not configured.
void OpenFacebookPage();

void SaveWriteReview();
bool IsWriteReview();
/// Whether the count of occasions is a multiple of `every`, and no review was written. `counting` adds this occasion.
bool IsReviewTime(int every, bool counting);
/// While it is set, `IsReviewTime` is false.
bool& NotRequestReviewToday();

} // namespace Kelmo::PublishingUtil
