/*
 * Builds the daily reward popup: a title, a row of day tiles, a card for today's reward and two
 * buttons. Each helper makes its nodes and stores them in the fields of the popup, which fills in
 * rewards and reacts to taps through them. The popup is switched off as soon as its dialog exists,
 * and the rest is built while it is inactive.
 */
#include "Scenes/Library/CheckInPopup.h"

#include "Scenes/Kit/Screens.h"

namespace Kelmo {
namespace {

constexpr int DAY_COUNT = 7;
constexpr Vec2 DAY_SIZE{82, 150};

// The day number is fixed here, while the reward text stays empty and "dia" is just the first
// icon. The check is a disc with a glyph inside, so switching `day.check` affects both.
Ref<CheckInRewardIcon> DayTile(Node row, int number) {
    const auto tile = Panel(row, Theme::CREAM, Shape::RoundSmall).Named("Day").Size(DAY_SIZE);
    auto& day = tile.Add<CheckInRewardIcon>();
    day.background = tile;
    day.dayText = Label(tile, Theme::CAPTION).Says(std::to_string(number)).Width(DAY_SIZE.x).At(0, 52);
    day.rewardIcon = Icon(tile, "dia", 56).At(0, 4);
    day.rewardText = Label(tile, Theme::CAPTION).Width(DAY_SIZE.x).At(0, -44);
    const Node check = Panel(tile, Theme::TEAL, Shape::Circle).Size(34, 34).Anchor(Corner::BOTTOM).At(0, -4);
    Glyph(check, "check", 24);
    day.check = check;
    return day;
}

void BuildToday(CheckInRewardPopup& popup, Node panel) {
    const Node card = Panel(panel, Theme::CREAM, Shape::RoundLarge).Size(380, 250).At(0, -80);
    popup.todayRewardTitleText = Label(card, Theme::BODY, "daily_reward_today").Width(340).At(0, 90);
    // Laid out at 56 and scaled by two, so it shows 112 wide.
    popup.todayRewardIcon = Icon(card, "dia", 56).Scale(2, 2).At(0, 4);
    popup.todayRewardText = Label(card, Theme::TITLE).Width(340).At(0, -84);
}

void BuildButtons(CheckInRewardPopup& popup, Node panel) {
    const Node row = Row(panel, 20).At(0, -282);
    popup.takeButton =
        PrimaryButton(row, "Take", "daily_reward_take").Width(280).Calls(popup, &CheckInRewardPopup::Take);
    const auto twice = TextButton(row, Face::Gold, "TakeDouble", "").Width(280);
    // The button has no translation id; its inner text goes to the popup instead.
    popup.doubleButton = twice.Calls(popup, &CheckInRewardPopup::TakeDouble);
    popup.doubleButtonText = twice.Inner<Text>();
}

} // namespace

Ref<CheckInRewardPopup> BuildCheckInPopup(Node canvas) {
    const auto [popup, panel] = Dialog<CheckInRewardPopup>(canvas, {680, 740});
    popup.Object().SetActive(false);
    popup.normalColor = Theme::CREAM;
    popup.todayColor = Theme::GOLD;
    popup.checkedColor = Theme::SAND;
    popup.titleText = PanelTitle(panel, "daily_reward_title");
    popup.subtitleText = Label(panel, Theme::CAPTION, "daily_reward_subtitle").Tint(Theme::MUTED).Width(600).At(0, 266);
    // Seven tiles of 82 and six gaps of 7 take 616 of the panel's 680 units.
    const Node days = Row(panel, 7).At(0, 158);
    // Days count from 1 but are stored from index 0, so day 7 is `checkInRewardIcons[6]`.
    for (int number = 1; number <= DAY_COUNT; ++number) {
        popup.checkInRewardIcons.push_back(DayTile(days, number));
    }
    BuildToday(popup, panel);
    BuildButtons(popup, panel);
    return popup;
}

} // namespace Kelmo
