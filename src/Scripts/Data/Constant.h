#pragma once

#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Variable/Scalars.h"

#include <array>

namespace Kelmo {

/// The tuning values and their defaults. Remote configuration writes into them at start-up; they are never saved.
/// Times are in seconds, and a "level" is a number of cleared pictures.
class Constant : public RecordContainer {
public:
    Constant();

    /// The dia paid on each day of a check-in streak.
    static constexpr std::array CheckInReward{10, 20, 30, 40, 50, 60, 70};
    /// Every picture and floor counts as open, whatever the remote value says.
    const VirtualBoolVariable OpenAllStage{[] { return true; }};

    StringVariable ABGroup{"None"};
    EncryptedIntVariable ShowReviewCount{10};

    // Ads.
    EncryptedIntVariable InterstitialTime{60};
    EncryptedIntVariable RvInterstitialTime{0};
    /// The chances that the house ads take a request before the network is asked.
    FloatVariable LocalAdsRvRate{0.1f};
    FloatVariable LocalAdsIntRate{0.1f};

    // Prices and rewards.
    EncryptedIntVariable NormalVisitorGachaPrice{15};
    EncryptedIntVariable VipVisitorGachaPrice{100};
    EncryptedIntVariable LevelCompleteBonusRate{3};
    IntVariable HintPriceGold{20};
    IntVariable FirstOpenVIPFloorCount{2};
    IntVariable DailyFreeHintCountForVIP{2};
    IntVariable DailyOpenVIPFloorCountForVIP{1};
    IntVariable DailyFreeVipGachaCountForVIP{2};
    IntVariable GachaTicketCountOnCompleteFloor{1};
    BoolVariable IsVipGachaTicketRewardOnFloorComplete{false};

    // The play screen.
    FloatVariable HintGlowAnimationStartTime{20};
    IntVariable HideButtonLevel{5};
    IntVariable RestoreWingWaitSec{20};
    IntVariable PossibleRestoreWingClearedLevel{6};
    /// How far above the finger a dragged piece hangs.
    FloatVariable ControlYOffset{20};
    BoolVariable IsOneDifficulty{false};
    BoolVariable IsStrictPerfectCheck{true};
    BoolVariable IsNumberBackPixel{false};
    BoolVariable IsVisibleCharacterOnBlock{false};
    IntVariable VisitorToastStartTime{30};
    IntVariable VisitorToastRepeatTime{90};
    IntVariable VisitorToastCloseTime{10};
    IntVariable VisitorToastEnableLevel{10};
    /// Below it, a clear goes straight on to the next picture.
    IntVariable DirectTransitionLevel{100};

    // The museum.
    BoolVariable IsLongTransition{false};
    FloatVariable PopupTrasitionTime{0.3f};
    BoolVariable IsShowPlayOrLockIcon{true};
    BoolVariable ShouldOpenGachaWhenFloorComplete{false};
    StringVariable HideFloorTitleLanguages;

    // Known to the remote configuration, but without effect.
    EncryptedIntVariable IntersititalPassCount{4};
    EncryptedIntVariable StopRequestReviewCount{40};
    BoolVariable openAllStage{false};
    IntVariable FirstReviewSession{3};
    IntVariable LocalAdsOpenClearLevelCount{10};
    IntVariable DisplayBannerSession{2};
    BoolVariable IsFastReviewRequest{true};
};

} // namespace Kelmo
