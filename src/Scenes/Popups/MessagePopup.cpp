/*
 * Builds one popup that serves for many messages: a title, two texts, an input field and up to
 * three buttons. The parts sit in a vertical layout whose height follows its content, so the order
 * in which they are added is their order from top to bottom. Texts are left empty here and each
 * part is stored in CommonPopup, which can then fill, show or hide it.
 */
#include "Scenes/Popups/MessagePopup.h"

#include "Engine/UI/Layout/ContentSizeFitter.h"
#include "Engine/UI/Layout/LayoutElement.h"
#include "Scenes/Kit/Controls.h"
#include "Scenes/Kit/Screens.h"
#include "Scenes/Popups/Notices.h"

namespace Kelmo {
namespace {

constexpr float WIDTH = 620;
constexpr float INNER_WIDTH = 540;
constexpr float MARGIN = 48;
constexpr float GAP = 22;
// (540 - 22) / 2 = 259, so that two buttons and the gap between them fill the inner width exactly.
constexpr float BUTTON_WIDTH = (INNER_WIDTH - GAP) / 2;

// Lets a node take its height from its content and returns the same node, so it can wrap a builder
// chain.
template <class T>
NodeOf<T> FitHeight(NodeOf<T> node) {
    node.template Add<ContentSizeFitter>().fitsHeight = true;
    return node;
}

/// Its title and close button reach up into the panel's margin, to where those of every dialog are.
void AddHeader(CommonPopup& popup, Node panel) {
    const Node header = Group(panel, "Header").Size(WIDTH, 40);
    // Reaches 48 above the header, through the top padding, to the panel's real edge.
    const Node top = Group(header, "Top").Stretch(0, -MARGIN, 0, 0);
    popup.header = header;
    popup.titleText = PanelTitle(top, "");
    popup.closeButton = CloseButton(top, "OnClickClose").Calls(popup, &CommonPopup::OnClickClose);
}

void AddButtons(CommonPopup& popup, Node panel) {
    const auto button = [](Node parent, Face face, std::string name) {
        return TextButton(parent, face, std::move(name), "").Width(BUTTON_WIDTH);
    };
    // Left and right share this row; the bottom button is added to the panel instead, and so gets
    // a line of its own below them.
    const Node row = FitHeight(Row(panel, GAP).Width(INNER_WIDTH));
    const ButtonNode left = button(row, Face::Coral, "OnClickLeftButton");
    popup.leftButton = left.Calls(popup, &CommonPopup::OnClickLeftButton);
    popup.leftButtonText = left.Inner<Text>();
    popup.leftButtonIcon = Glyph(ContentOf(left), "check", 52);

    const ButtonNode right = button(row, Face::Teal, "OnClickRightButton");
    popup.rightButton = right.Calls(popup, &CommonPopup::OnClickRightButton);
    popup.rightButtonText = right.Inner<Text>();
    popup.rightButtonIcon = Glyph(ContentOf(right), "close", 52);

    const ButtonNode bottom = button(panel, Face::Cream, "OnClickBottomButton");
    popup.bottomButton = bottom.Calls(popup, &CommonPopup::OnClickBottomButton);
    popup.bottomButtonText = bottom.Inner<Text>();
}

} // namespace

CommonPopup& BuildMessagePopup(Node canvas) {
    const auto screen = ScreenRoot<CommonPopup>(canvas, Depth::NOTICE).Hidden();
    CommonPopup& popup = *screen;
    // The height of 0 is only a start; the fitter replaces it with that of the content.
    const Node panel = FitHeight(DialogPanel(screen, {WIDTH, 0}));
    TapArea(screen, "OnClickDimmed").Stretch().Calls(popup, &CommonPopup::OnClickDimmed);
    // The tap area was added after the panel and covers the whole screen. Moving the panel to the
    // last place puts it on top again; otherwise a tap on a button would count as a tap on the
    // dimmed part.
    panel->SetSiblingIndex(screen.Object().ChildCount() - 1);
    popup.popup = panel;

    auto& column = panel.Add<VerticalLayoutGroup>();
    column.spacing = GAP;
    column.padding = {.top = MARGIN, .bottom = MARGIN};
    // Left out of the layout, so the curator stays on the upper edge instead of taking a line in
    // the column.
    AddCurator(panel).Add<LayoutElement>().SetIgnoreLayout(true);

    AddHeader(popup, panel);
    popup.mainMessageText = FitHeight(Label(panel, Theme::HEADING).Width(INNER_WIDTH));
    popup.subMessageText = FitHeight(Label(panel, Theme::CAPTION).Tint(Theme::MUTED).Width(INNER_WIDTH));
    popup.inputField = TextField(panel, INNER_WIDTH);
    // The placeholder belongs to the field, so the field has to be made first.
    popup.placeholderText = popup.inputField->placeholder->RequireComponent<Text>();
    AddButtons(popup, panel);
    return popup;
}

} // namespace Kelmo
