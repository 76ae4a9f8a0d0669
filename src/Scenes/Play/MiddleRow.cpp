/*
 * Builds the strip of buttons between the board and the picker: the piece toggle and the view
 * arrows on the left, skip and hint on the right. Each builder makes its nodes, wires their clicks
 * to UIManager methods and stores the nodes in the UIManager, which is how other code reaches them
 * later. Skip and hint share one template, HelpButton, whose click is left for the caller to wire.
 */
#include "Scenes/Play/MiddleRow.h"

#include "Scenes/Kit/Buttons.h"
#include "Scripts/Game/Hud/HintButtonController.h"

namespace Kelmo {
namespace {

/// From the centre of the screen.
constexpr float ROW_Y = -268;
// The toggle and its gap take 76 + 10 = 86, the two help buttons 140 + 10 + 140 = 290. That leaves
// 288 for four arrows with three gaps of 5, so an arrow may be at most 68.25 wide before the
// groups overlap.
constexpr Vec2 ROW_SIZE{664, 84};
constexpr float TOGGLE_WIDTH = 76;
constexpr float HINT_WIDTH = 140;
constexpr float GAP = 10;

void BuildPieceToggle(UIManager& hud, Node buttons) {
    const auto toggle = BlankButton(buttons, Face::Teal, "OnClickedPieceButton").Size(TOGGLE_WIDTH, ROW_SIZE.y);
    // Half its own width from the left, at 38, so that its left edge meets the row's.
    toggle.Anchor(Corner::LEFT).At(TOGGLE_WIDTH / 2, 0).Repeatable().Calls(hud, &UIManager::OnClickedPieceButton);
    hud.utilPieceButton = toggle;
    hud.UtilPieceImage = toggle->image;
}

void BuildViewButtons(UIManager& hud, Node row) {
    // Starts at 76 + 10 = 86, one gap past the toggle. The parent is the row itself and not the
    // Buttons group, so hiding buttonUI leaves the arrows on show.
    const auto views = Row(row, 5).Named("ViewButtons").Pin(Corner::LEFT).At(TOGGLE_WIDTH + GAP, 0);
    views->alignment = Corner::LEFT;
    const auto add = [&](std::string name, std::string_view glyph, void (UIManager::*move)()) {
        const auto button = GlyphButton(views, Face::Gold, std::move(name), glyph, Theme::MIN_TAP_SIZE);
        return button.Height(ROW_SIZE.y - 8).Repeatable().Calls(hud, move);
    };
    hud.viewLeftButton = add("ViweMoveLeft", "left", &UIManager::ViweMoveLeft);
    hud.viewUpButton = add("ViewMoveUp", "up", &UIManager::ViewMoveUp);
    hud.viewDownButton = add("ViewMoveDown", "down", &UIManager::ViewMoveDown);
    hud.viewRightButton = add("ViewMoveRight", "right", &UIManager::ViewMoveRight);
}

/// The symbol, and beside it the label over the price.
NodeOf<HintButtonController> HelpButton(Node parent, Face face, std::string name, std::string_view labelId,
                                        std::string_view symbol) {
    const auto help = Make<HintButtonController>(parent, "Help").Size(HINT_WIDTH, ROW_SIZE.y).Pivot(Corner::LEFT);
    // The button is a child that fills the controller's node, not the node itself, so that a
    // sibling such as the halo can be put behind it.
    const auto button = BlankButton(help, face, std::move(name)).Stretch();
    help->button = button;

    const Node content = ContentOf(button);
    Picture(content, symbol).Size(46, 46).Pin(Corner::LEFT).At(10, 0);
    const Node words = Column(content, -2).At(20, -1);
    // Kept on one line, since the box is only 32 high and a wrapped translation would run into the
    // price.
    Label(words, {26, Colors::WHITE}, labelId).Size(76, 32)->style.Edit().wraps = false;

    // Without a price the row is flat, and the label moves to the middle.
    const Node price = Row(words, 2);
    price.Add<ContentSizeFitter>().fitsHeight = true;
    help->priceType = Icon(price, "gold", 28);
    help->priceText = FitWidth(Label(price, {Theme::MIN_FONT_SIZE, Colors::WHITE}).Height(28));
    return help;
}

void BuildHelpButtons(UIManager& hud, Node buttons) {
    const auto helps = Row(buttons, GAP).Named("HelpButtons").Pin(Corner::RIGHT);
    // Hint is added last and the row is aligned to the right, so hint keeps its place at the end
    // whether skip is shown or hidden.
    helps->alignment = Corner::RIGHT;

    const auto skip = HelpButton(helps, Face::Teal, "OnClickedSkipButton", "hud_skip", "Glyphs/skip").Hidden();
    skip->button->onClick.Wire({&hud, &UIManager::OnClickedSkipButton});
    hud.skipButton = skip;

    const auto hint = HelpButton(helps, Face::Coral, "OnClickedHintButton", "hud_hint", "Icons/hint");
    hint->button->onClick.Wire({&hud, &UIManager::OnClickedHintButton});
    const Badge badge = CornerBadge(hint->button->Object());
    badge.disc.At(0, -2);
    hint->hintCountText = badge.count;
    hud.hintButton = hint;

    const auto light = Picture(hint, "Hud/halo").Stretch(-14).Hidden();
    // Siblings are drawn in order, so the first place puts the halo behind the button, where only
    // the 14 units beyond its edges show.
    light.Object().SetSiblingIndex(0);
    hud.hintLight = light;
}

} // namespace

void BuildMiddleRow(NodeOf<UIManager> hud) {
    // Starts hidden, and nothing here shows it; that is done through middleUI.
    const Node row = Group(hud, "MiddleRow").Size(ROW_SIZE).At(0, ROW_Y).Hidden();
    const Node buttons = Group(row, "Buttons").Stretch();
    hud->middleUI = row;
    hud->buttonUI = buttons;
    BuildPieceToggle(*hud, buttons);
    BuildViewButtons(*hud, row);
    BuildHelpButtons(*hud, buttons);
}

} // namespace Kelmo
