/*
 * Builds the check-in popup: a grid with a card for each entry of the reward table, a strip of VIP
 * gifts and two buttons to take the reward. Cards are added in the order of the table, so one
 * index means the same day in the rewards, in `dayTexts` and in `dayImages`. The popup is also
 * handed the colours for past, present and future days.
 */
#include "Scenes/Home/Attendance.h"

#include "Scenes/Kit/Screens.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/UI/Home/AttendancePopup.h"

namespace Kelmo {
namespace {

constexpr int DAYS_IN_ROW = 4;
constexpr Vec2 DAY_SIZE{136, 184};
// A card plus a gap of 12, which makes 148 by 196 from one card's corner to the next.
constexpr Vec2 DAY_PITCH = DAY_SIZE + 12.0f;

/// The last day takes what is left of its row.
void AddDay(AttendancePopup& popup, Node week, int index) {
    const bool isLast = index + 1 == std::ssize(Constant::CheckInReward);
    // Rows go down, hence the minus. Index 5 is column 1 of row 1 and lands at (148, -196) from
    // the grid's top left corner.
    const Vec2 place = Vec2(index % DAYS_IN_ROW, -(index / DAYS_IN_ROW)) * DAY_PITCH;
    const auto card = Panel(week, Colors::WHITE, Shape::Card).Named("Day").Pin(Corner::TOP_LEFT).At(place.x, place.y);
    // The last card is 136 + 148 = 284 wide, two slots and the gap between them. It therefore must
    // not start in the last column, or it would stick out of the grid.
    card.Size(DAY_SIZE.x + (isLast ? DAY_PITCH.x : 0), DAY_SIZE.y);
    popup.dayTexts.push_back(Label(card, Theme::CAPTION).Width(DAY_SIZE.x - 12).At(0, 62));
    if (isLast) {
        // These two lean out from behind the middle dia, which is added after them to lie on top.
        Icon(card, "dia", 56).At(-56, 2).Turn(18);
        Icon(card, "dia", 56).At(56, 2).Turn(-18);
    }
    Icon(card, "dia", isLast ? 84 : 68).At(0, 8);

    auto& day = card.Add<AttendanceDayController>();
    day.Background = card;
    day.CountText = Label(card, Theme::HEADING).Width(DAY_SIZE.x).At(0, -52);
    // Added after the dia and at the same spot, so that the stamp lies over it.
    const auto stamp = Panel(card, Theme::TEAL, Shape::Circle).Size(72, 72).At(0, 8);
    Glyph(stamp, "check", 48);
    day.CheckImage = stamp;
    popup.dayImages.emplace_back(day);
}

// The count is read once, while the popup is built; a later change of the variable does not reach
// the label.
void AddGift(Node strip, std::string_view icon, IVariableReadOnly& count, float x) {
    Icon(strip, icon, 60).At(x, 0);
    // The text box starts at x + 37, just past the icon's right edge at x + 30.
    Label(strip, Theme::HEADING).Says("+" + count.AsString()).Tint(Theme::PAPER).Width(70).AlignLeft().At(x + 72, 0);
}

Node DailyGifts(Node panel, float width) {
    const Node strip = Panel(panel, Theme::CARPET).Size(width, 96);
    Icon(strip, "vip", 64).At(-242, 0);
    Label(strip, Theme::CAPTION, "attendance_gift").Tint(Theme::PAPER).Size(180, 72).AlignLeft().At(-112, 0);
    AddGift(strip, "hint", GameService::Constant().DailyFreeHintCountForVIP, 24);
    AddGift(strip, "ticket_vip", GameService::Constant().DailyFreeVipGachaCountForVIP, 170);
    return strip;
}

} // namespace

void BuildAttendancePopup(Node canvas) {
    auto [popup, panel] = Dialog<AttendancePopup>(canvas, {648, 850});
    PanelTitle(panel, "attendance_title");
    Label(panel, Theme::CAPTION, "attendance_hint").Tint(Theme::MUTED).Width(580).At(0, 314);

    // The product is taken side by side: 136 + 3 * 148 = 580 wide and 184 + 196 = 380 high. That
    // is room for two rows, so a longer reward table needs a new height here.
    const Vec2 weekSize = DAY_SIZE + DAY_PITCH * Vec2{DAYS_IN_ROW - 1, 1};
    const Node week = Group(panel, "Week").Size(weekSize).At(0, 86);
    for (int index = 0; index < std::ssize(Constant::CheckInReward); ++index) {
        AddDay(popup, week, index);
    }
    popup.pastColor = Color::Hex(0xbfe3d4);
    popup.todayColor = Theme::GOLD;
    popup.futureColor = Theme::CREAM;
    popup.vipRewardLayer = DailyGifts(panel, weekSize.x).At(0, -176);

    // The two buttons span -290 to -50 and -30 to 290, which is the 580 units of the grid with a
    // gap of 20 between them.
    SecondaryButton(panel, "TakeAndClose", "attendance_take")
        .Width(240)
        .At(-170, -320)
        .Calls(popup, &AttendancePopup::TakeAndClose);
    PrimaryButton(panel, "TakeDoubleAndClose", "attendance_take_double", "Icons/ads")
        .Width(320)
        .At(130, -320)
        .Calls(popup, &AttendancePopup::TakeDoubleAndClose);
}

} // namespace Kelmo
