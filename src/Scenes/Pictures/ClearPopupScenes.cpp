/*
 * Builds the node trees of three popups and wires them to their controllers. The builders first
 * get a popup and its panel, then hang rows, icons, texts and buttons on that panel. Parts that
 * the controller has to reach later are stored in the popup's fields on the way. The helpers above
 * fill one row apiece, and Calls ties a button to a member function of its popup.
 */
#include "Scenes/Kit/Controls.h"
#include "Scenes/Pictures/Effects.h"
#include "Scenes/Pictures/PictureParts.h"
#include "Scenes/Pictures/PicturePopups.h"
#include "Scripts/UI/Pictures/AllClearPopup.h"
#include "Scripts/UI/Pictures/ClearPopup.h"
#include "Scripts/UI/Pictures/LevelCompletePopup.h"

namespace Kelmo {
namespace {

constexpr float BUTTON_HEIGHT = 96;
constexpr float MARK_SIZE = 68;

Node ButtonRow(Node panel) {
    // The row is placed by its middle, so buttons 96 high reach from 28 to 124 above the panel's
    // bottom edge.
    return Row(panel, 18).Anchor(Corner::BOTTOM).At(0, 76);
}

Ref<GradeMarkController> GradeMark(Node parent) {
    const Node row = Row(parent, 4).Height(MARK_SIZE);
    auto& mark = row.Add<GradeMarkController>();
    // The list follows the row from left to right, so wing 0 is the left one and wing 1 the right.
    // At a mark size of 68 a wing is 68 * 1.3 = 88.4 wide.
    mark.wings.push_back(LeftWing(row, MARK_SIZE));
    mark.marks = Marks(row, "star", 3, MARK_SIZE);
    mark.wings.push_back(RightWing(row, MARK_SIZE));
    return mark;
}

void BuildGems(Node row, ClearPopup& popup) {
    const Node pill = Pill(row, Theme::CREAM, {152, 68});
    const Node content = Row(pill, 8);
    popup.gemIcon = Icon(content, "dia", 48);
    popup.gemText = Count(content, Theme::HEADING);
    // The pill is the parent of icon and number, so hiding this one node takes the whole gem
    // display away.
    popup.gemLayer = pill;
}

void BuildProgress(Node row, ClearPopup& popup) {
    const Node pill = Pill(row, Theme::CREAM, {400, 68});
    Icon(pill, "medal", 52).Anchor(Corner::LEFT).At(44, 0);
    // The bar is 204 wide around -16 and so ends at 86. The text beside it is 96 wide and ends at
    // 188, 12 short of the pill's edge, so it starts at 92.
    popup.completeSlider = ProgressBar(pill, {204, 24}).At(-16, 0);
    popup.completeCounterText = Label(pill, Theme::BODY).Width(96).Pin(Corner::RIGHT).At(-12, 0);
    popup.completeGraph = pill;
}

void BuildClearButtons(Node row, ClearPopup& popup) {
    const auto sideButton = [&](std::string name, std::string_view glyph, auto handler) {
        return GlyphButton(row, Face::Teal, std::move(name), glyph, BUTTON_HEIGHT).Calls(popup, handler);
    };
    popup.homeButton = sideButton("MoveToStageList", "museum", &ClearPopup::MoveToStageList);
    popup.restartButton = sideButton("RestartStage", "restart", &ClearPopup::RestartStage);
    popup.shareButton = sideButton("Share", "share", &ClearPopup::Share);
    // With square side buttons the row takes 3 * 96 + 276 + 3 * 18 = 618 of the panel's 672.
    PrimaryButton(row, "OnClickedNext", "popup_next").Size(276, BUTTON_HEIGHT).Calls(popup, &ClearPopup::OnClickedNext);
}

} // namespace

void BuildClearPopup(Node canvas, Node museum) {
    auto [popup, panel] = CarpetPopup<ClearPopup>(canvas);
    // BuildConfetti also stores the node it is given as the confetti's canvas, so it gets the real
    // canvas here and changes its parent afterwards.
    popup.confetti = BuildConfetti(canvas);
    // It outlasts the popup, but must not rain on the next game.
    popup.confetti->Object().SetParent(*museum, Keep::Local);

    const Node result = Column(panel, 20).At(0, 62);
    popup.TitleImage = Fill(result);
    popup.gradeMark = GradeMark(result);
    const Node earnings = Row(result, 16).Height(76);
    BuildGems(earnings, popup);
    BuildProgress(earnings, popup);
    BuildClearButtons(ButtonRow(panel), popup);
}

void BuildLevelCompletePopup(Node canvas) {
    auto [popup, panel] = CarpetPopup<LevelCompletePopup>(canvas);
    PanelTitle(panel, "level_complete");
    Label(panel, Theme::BODY, "level_complete_text").Tint(Theme::MUTED).Width(600).At(0, 138);

    const Node prize = Panel(panel, Theme::CREAM).Size(570, 200);
    const Node medal = Picture(prize, "UI/glow").Tint(Theme::GOLD.WithAlpha(0.55f)).Size(196, 196).At(-160, 0);
    Icon(medal, "medal", 156);
    const Node gold = Row(prize, 16).At(100, 0);
    popup.rewardIcon = Icon(gold, "gold", 96);
    popup.rewardCountText = Count(gold, {72});

    const Node buttons = ButtonRow(panel);
    const ButtonNode bonus = TextButton(buttons, Face::Gold, "TripleReward", "", "Icons/ads")
                                 .Size(276, BUTTON_HEIGHT)
                                 .Calls(popup, &LevelCompletePopup::TripleReward);
    // TextButton makes this text itself, so it is fetched from inside the button for the popup to
    // write on.
    popup.bonusRateText = bonus.Inner<Text>();
    PrimaryButton(buttons, "MoveToNext", "popup_next")
        .Size(276, BUTTON_HEIGHT)
        .Calls(popup, &LevelCompletePopup::MoveToNext);
}

void BuildAllClearPopup(Node canvas) {
    auto [popup, panel] = Dialog<AllClearPopup>(canvas, {600, 600});
    PanelTitle(panel, "all_clear");
    const Node crown = Row(panel, 8).At(0, 110);
    LeftWing(crown, 96);
    Icon(crown, "crown", 160);
    RightWing(crown, 96);
    Label(panel, Theme::BODY, "all_clear_text").Size(500, 130).At(0, -55);
    PrimaryButton(panel, "OnClickedOKButton", "confirm").At(0, -205).Calls(popup, &AllClearPopup::OnClickedOKButton);
}

} // namespace Kelmo
