#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/DB/Variable/VariableBase.h"

namespace Kelmo {

/// One day of a `CheckInRewardPopup`.
class CheckInRewardIcon : public Component {
public:
    void SetRewardIcon(SpritePtr sprite, Vec2 size) const;
    void SetRewardText(std::string_view text) const { rewardText->SetText(text); }
    void EnableCheck(bool isEnableCheck) const { check->SetActive(isEnableCheck); }
    void SetColor(Color color) const { background->color = color; }

    Image& RewardIconImage() const { return *rewardIcon; }
    const std::string& RewardString() const { return rewardText->GetText(); }

    Ref<Image> rewardIcon;
    Ref<Image> background;
    Ref<Text> rewardText;
    Ref<Text> dayText;
    Ref<SceneObject> check;
};

/// A daily reward for a streak of days, which starts again after a missed day and after its last one. The streak is
/// kept in the app properties. What the rewards are is the caller's business.
class CheckInRewardPopup : public Component {
public:
    /// The day, from 0, and whether its reward is doubled.
    using TakeCallback = Action<int, bool>;

    /// Comes first. The function fills in the icon of each day; an empty text hides the double button.
    void Setup(const Action<CheckInRewardIcon&, int>& iconSetupFunc, std::string_view doubleText);
    /// A later calendar day has come since the last check-in. Never while the stored time is unreadable.
    bool ShouldOpen() const;
    /// Stores today's check-in, whether or not its reward is then taken. Throws unless one is due.
    void Open(TakeCallback callback);

    void Take() { TakeReward(false); }
    void TakeDouble() { TakeReward(true); }

    Color normalColor;
    Color todayColor;
    Color checkedColor;
    Ref<Text> titleText;
    Ref<Text> subtitleText;
    /// One for each day of the cycle.
    std::vector<Ref<CheckInRewardIcon>> checkInRewardIcons;
    Ref<SceneObject> takeButton;
    Ref<Text> todayRewardTitleText;
    Ref<Image> todayRewardIcon;
    Ref<Text> todayRewardText;
    Ref<SceneObject> doubleButton;
    Ref<Text> doubleButtonText;

private:
    int DayCount() const { return static_cast<int>(checkInRewardIcons.size()); }
    /// The days checked in up to yesterday, in the present cycle.
    int StreakBeforeToday() const;
    void ShowDays(int today) const;
    void TakeReward(bool isDouble);
    void Store(int count) const;

    std::shared_ptr<IVariable> lastCheckDate;
    std::shared_ptr<IVariable> lastCheckCount;
    TakeCallback takeRewardCallback;
};

} // namespace Kelmo
