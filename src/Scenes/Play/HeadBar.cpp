/*
 * Builds the bar at the top of the game screen: pause and restart buttons, the grade marks, the
 * gem and time counters, and an offer to restore a wing. BuildHeadBar makes the bar, and its
 * helpers fill the parts and store them in the UIManager. EdgeBar is usable for the lower edge
 * too.
 */
#include "Scenes/Play/HeadBar.h"

#include "Scenes/Kit/Buttons.h"
#include "Scripts/Game/Hud/RestoreWingController.h"

namespace Kelmo {
namespace {

constexpr float HEIGHT = 150;
/// How far a bar reaches beyond the screen, which hides the corners on that side.
constexpr float OVERHANG = 40;
constexpr int MOST_MARKS = 3;
constexpr float MARK_SIZE = 46;
constexpr float COUNTER_ICON_SIZE = 32;
constexpr Theme::Font COUNTER_FONT{28, Colors::WHITE};

void BuildGradeMarks(UIManager& hud, Node bar) {
    const Node row = Row(bar, 0).Named("Grade").At(0, 24);
    hud.gradeLayer = row;
    hud.wings.push_back(Icon(row, "wing", MARK_SIZE));
    for (int i = 0; i < MOST_MARKS; ++i) {
        hud.gradeStars.push_back(Icon(row, "star", MARK_SIZE));
    }
    // The right wing is the same sprite mirrored. It is added after the stars to stand at the
    // row's end, and it is wing 1 in the list.
    hud.wings.push_back(Icon(row, "wing", MARK_SIZE).Scale(-1, 1));
}

NodeOf<Text> Counter(Node row) {
    const auto counter = Label(row, COUNTER_FONT);
    // The width is to follow the text, so a long number must widen the label and not break into a
    // second line.
    counter->style.Edit().wraps = false;
    return FitWidth(counter);
}

void BuildCounters(UIManager& hud, Node bar) {
    // The gap of 32 + 24 = 56 leaves room for the clock's symbol, which lies outside the text it
    // belongs to. It reaches from 34 to 6 left of the text, so 22 remain before the gems.
    const Node row = Row(bar, COUNTER_ICON_SIZE + 24).Named("Counters").At(0, -36);
    const Node gems = FitWidth(Row(row, 6));
    hud.gemIcon = Icon(gems, "dia", COUNTER_ICON_SIZE);
    hud.gemText = Counter(gems);

    // The clock's symbol is a part of its text, and comes and goes with it.
    const auto clock = Counter(row);
    Glyph(clock, "clock", COUNTER_ICON_SIZE - 4).Tint(Theme::CREAM).Anchor(Corner::LEFT).At(-20, 0);
    hud.timeText = clock;
}

Ref<RestoreWingController> BuildRestoreOffer(Node bar) {
    // The offer starts hidden, and the UIManager gets it to show it when it applies.
    const auto offer = Make<RestoreWingController>(bar, "RestoreOffer").At(126, 20).Hidden();
    const auto button = BlankButton(offer, Face::Teal, "OnClicked").Size(72, 72);
    button.Calls(*offer, &RestoreWingController::OnClicked);
    Icon(ContentOf(button), "wing", 46).Scale(-1, 1).At(2, 2);
    Icon(button, "ads", 36).Anchor(Corner::BOTTOM_RIGHT).At(-2, 12);
    offer->badgeText = CornerBadge(button, Theme::CORAL).count;
    return offer;
}

} // namespace

Node EdgeBar(Node parent, std::string name, Vec2 edge, float height, Color color) {
    const Node bar = Group(parent, std::move(name));
    const Node ground = Panel(bar, color, Shape::RoundLarge);
    // The ground alone is stretched past the edge, while the bar keeps its exact height, so what
    // is placed on the bar is not shifted. At a height of 150 the ground is 190 high, with 40 of
    // it off the screen.
    if (edge == Corner::TOP) {
        bar.DockTop(height);
        ground.Stretch(0, -OVERHANG, 0, 0);
    } else {
        // An edge other than TOP ends up here, so a side edge would also give a bar at the bottom.
        bar.DockBottom(height);
        ground.Stretch(0, 0, 0, -OVERHANG);
    }
    return bar;
}

Node BuildHeadBar(NodeOf<UIManager> hud) {
    const Node bar = EdgeBar(hud, "HeadBar", Corner::TOP, HEIGHT, Theme::INK);
    hud->headUI = bar;
    hud->pauseButton = GlyphButton(bar, Face::Coral, "OpenPausePopup", "pause", 80)
                           .Anchor(Corner::LEFT)
                           .At(64, 0)
                           .Calls(*hud, &UIManager::OpenPausePopup);
    // The buttons are 80 wide around 64 and 156, so the first ends at 104 and this one starts at
    // 116.
    hud->restartButton = GlyphButton(bar, Face::Teal, "OpenRestartPopup", "restart", 80)
                             .Anchor(Corner::LEFT)
                             .At(156, 0)
                             .Calls(*hud, &UIManager::OpenRestartPopup);
    BuildGradeMarks(*hud, bar);
    BuildCounters(*hud, bar);
    hud->restoreWing = BuildRestoreOffer(bar);
    return bar;
}

} // namespace Kelmo
