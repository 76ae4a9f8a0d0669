/*
 * Ties the keys of the remote configuration to the tuning values, so that a value sent under a key
 * lands in the matching field.
 */
#include "Scripts/Data/Constant.h"

namespace Kelmo {

// The fields are built with their defaults before this body runs, so hint_price, for example,
// finds HintPriceGold at 20. The keys are an outside contract and must be kept letter for letter,
// including the spelling of popup_trasition_time and the capitals of the last three. Many differ
// from the field's name, so search by key and field both. Beware of open_all_stage: it fills
// openAllStage, not the fixed OpenAllStage, which has no key. CheckInReward has none either and
// can be changed only in code. A new field stays at its default until it is given a line here.
Constant::Constant() {
    AddManagedColumns({
        {"ab_group", ABGroup},
        {"show_review_count", ShowReviewCount},
        {"interstitial_frequency", InterstitialTime},
        {"rv_interstitial_delay", RvInterstitialTime},
        {"first_level_interstitial", IntersititalPassCount},
        {"stop_request_review_count", StopRequestReviewCount},
        {"normal_visitor_gacha_price", NormalVisitorGachaPrice},
        {"vip_visitor_gacha_price", VipVisitorGachaPrice},
        {"level_complete_bonus_rate", LevelCompleteBonusRate},
        {"hint_glow_start_time", HintGlowAnimationStartTime},
        {"is_long_transition", IsLongTransition},
        {"popup_trasition_time", PopupTrasitionTime},
        {"is_show_play_icon", IsShowPlayOrLockIcon},
        {"hide_button_level", HideButtonLevel},
        {"restore_wing_wait_sec", RestoreWingWaitSec},
        {"restore_wing_level", PossibleRestoreWingClearedLevel},
        {"first_open_vip_floor_count", FirstOpenVIPFloorCount},
        {"daily_free_hint_count_for_vip", DailyFreeHintCountForVIP},
        {"daily_open_vip_floor_count", DailyOpenVIPFloorCountForVIP},
        {"daily_free_vipgacha_count_for_vip", DailyFreeVipGachaCountForVIP},
        {"ticket_count_floor_complete", GachaTicketCountOnCompleteFloor},
        {"hint_price", HintPriceGold},
        {"is_vip_ticket_reward_floor_complete", IsVipGachaTicketRewardOnFloorComplete},
        {"control_y_offset", ControlYOffset},
        {"is_one_difficulty", IsOneDifficulty},
        {"open_gacha_floor_complete", ShouldOpenGachaWhenFloorComplete},
        {"is_number_back_pixel", IsNumberBackPixel},
        {"visitor_toast_start_time", VisitorToastStartTime},
        {"visitor_toast_repeat_time", VisitorToastRepeatTime},
        {"visitor_toast_close_time", VisitorToastCloseTime},
        {"visitor_toast_enable_level", VisitorToastEnableLevel},
        {"is_strict_perfect_check", IsStrictPerfectCheck},
        {"open_all_stage", openAllStage},
        {"is_visible_on_block", IsVisibleCharacterOnBlock},
        {"hide_floor_title_languages", HideFloorTitleLanguages},
        {"direct_transition_level", DirectTransitionLevel},
        {"first_review_session", FirstReviewSession},
        {"localads_open_clear_level_count", LocalAdsOpenClearLevelCount},
        {"display_banner_session", DisplayBannerSession},
        {"IsFastReviewRequest", IsFastReviewRequest},
        {"LocalAdsRvRate", LocalAdsRvRate},
        {"LocalAdsIntRate", LocalAdsIntRate},
    });
}

} // namespace Kelmo
