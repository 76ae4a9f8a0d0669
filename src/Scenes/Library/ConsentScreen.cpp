/*
 * Builds the consent popup as four dialogs under one screen root: start, explanation, options and
 * warning. `AddPage` makes the layer for each, stores it in the popup and returns a column, which
 * the page's builder then fills from top to bottom. Buttons call methods of `GdprPopup`, so moving
 * between pages is left to the popup; the code here just wires the calls. The options page also
 * gives the popup its two toggles and the table of terms.
 */
#include "Scenes/Library/ConsentScreen.h"

#include "Engine/UI/RectMask.h"
#include "Scenes/Kit/Controls.h"
#include "Scenes/Kit/Screens.h"

namespace Kelmo {
namespace {

using ZefUtil::Disabled::GdprPopup;
using ZefUtil::Disabled::GdprTermsListCell;

constexpr float WIDTH = 640;
constexpr float INNER_WIDTH = 560;
constexpr float GAP = 16;
// The whole row is a tap area, so it takes the smallest height allowed for one.
constexpr float TERMS_ROW_HEIGHT = Theme::MIN_TAP_SIZE;

/// A titled dialog in a layer of its own. Gives the column below the title.
Node AddPage(GdprPopup& popup, Ref<SceneObject>& layer, std::string_view titleId, float height) {
    layer = Group(popup.Object(), std::string(titleId)).Stretch();
    const Node panel = DialogPanel(*layer, {WIDTH, height});
    PanelTitle(panel, titleId);
    // The title is 68 high and sits 20 below the panel's top, so the column starts at 88. With 32
    // left free at the bottom, a panel 580 high gives a column of 460.
    return Column(panel, GAP).Stretch(0, 88, 0, 32);
}

void AddParagraph(Node page, std::string_view textId, float height) {
    Label(page, Theme::BODY, textId).Size(INNER_WIDTH, height);
}

// `Handler` is a template parameter so that both a method pointer and a lambda fit.
template <class Handler>
void AddButton(GdprPopup& popup, Node page, Face face, std::string name, std::string_view labelId, Handler handler) {
    TextButton(page, face, std::move(name), labelId).Width(INNER_WIDTH).Calls(popup, handler);
}

// The whole line is the button, not just the switch at its right end. Both switch pictures are
// pinned to the same spot, and the toggle gets one in its list for "on" and the other in its list
// for "off". Neither is hidden here.
CheckButtonWithChangeActive& AddToggle(Node page, std::string name, std::string_view labelId) {
    const ButtonNode line = TapArea(page, std::move(name)).Size(INNER_WIDTH, 76).Repeatable();
    Label(line, Theme::HEADING, labelId).AlignLeft().Width(420).Pin(Corner::LEFT);
    auto& toggle = line.Add<CheckButtonWithChangeActive>();
    toggle.targetButton = line;
    toggle.enableAtOnObjects = {Picture(line, "UI/switch_on").Pin(Corner::RIGHT)};
    toggle.disableAtOnObjects = {Picture(line, "UI/switch_off").Pin(Corner::RIGHT)};
    return toggle;
}

// Builds the table with a single row template, whose `GdprTermsListCell` holds the label that
// takes the text. No terms are added here.
NodeOf<TableView> AddTermsList(Node page) {
    // Half a row more than fits whole, to show that it scrolls.
    const Node well = Panel(page, Theme::CREAM, Shape::RoundSmall).Size(INNER_WIDTH, 3.5f * TERMS_ROW_HEIGHT);
    const NodeOf<TableView> table = Table(well, Axis::Vertical).table;
    table.Add<RectMask>();

    constexpr Vec2 ROW_SIZE{INNER_WIDTH, TERMS_ROW_HEIGHT};
    const auto cell = Cell(RowTemplate(table, ROW_SIZE), ROW_SIZE);
    const ButtonNode link = TapArea(cell, GdprPopup::OPEN_TERMS).Stretch();
    // The tap goes to the row's own cell under the `OPEN_TERMS` id, not straight to the popup, so
    // the handler has the cell it came from.
    link.Calls(*cell, [](TableCell& self) { self.OnClicked(GdprPopup::OPEN_TERMS); });
    Glyph(link, "page", 32).Tint(Theme::TEAL).Pin(Corner::LEFT).At(GAP, 0);
    // The glyph ends at 16 + 32 = 48, so a left inset of 60 keeps the text 12 units clear of it.
    cell.Add<GdprTermsListCell>().text = Label(link, Theme::CAPTION).AlignLeft().Stretch(60, 0, GAP, 0);
    return table;
}

void AddStartPage(GdprPopup& popup) {
    const Node page = AddPage(popup, popup.startLayer, "consent_title", 580);
    AddParagraph(page, "consent_question", 200);
    AddButton(popup, page, Face::Coral, "AgreeAll", "consent_agree", &GdprPopup::AgreeAll);
    AddButton(popup, page, Face::Cream, "OpenHow", "consent_how", &GdprPopup::OpenHow);
}

void AddHowPage(GdprPopup& popup) {
    const Node page = AddPage(popup, popup.howLayer, "consent_how", 720);
    AddParagraph(page, "consent_explanation", 340);
    AddButton(popup, page, Face::Teal, "OpenOption", "consent_options", &GdprPopup::OpenOption);
    // A lambda is needed because `ModeTo` takes the page to show as an argument.
    AddButton(popup, page, Face::Cream, "ModeTo", "consent_back",
              [](GdprPopup& self) { self.ModeTo(GdprPopup::Mode::Start); });
}

void AddOptionPage(GdprPopup& popup) {
    const Node page = AddPage(popup, popup.optionLayer, "consent_options", 740);
    popup.analyticsSettingButton = AddToggle(page, "analyticsSettingButton", "consent_analytics");
    popup.adsSettingButton = AddToggle(page, "adsSettingButton", "consent_ads");
    Label(page, Theme::CAPTION, "consent_terms").Tint(Theme::MUTED).AlignLeft().Width(INNER_WIDTH);
    popup.tableView = AddTermsList(page);
    AddButton(popup, page, Face::Coral, "CheckSetting", "consent_save", &GdprPopup::CheckSetting);
}

// The last question before the choice is applied: one button calls `ApplySetting`, the other
// returns to the options through the same `OpenOption` as the explanation page.
void AddWarningPage(GdprPopup& popup) {
    const Node page = AddPage(popup, popup.warningLayer, "consent_sure", 580);
    AddParagraph(page, "consent_warning", 200);
    AddButton(popup, page, Face::Coral, "ApplySetting", "consent_keep", &GdprPopup::ApplySetting);
    AddButton(popup, page, Face::Cream, "OpenOption", "consent_back", &GdprPopup::OpenOption);
}

} // namespace

GdprPopup& BuildConsentScreen(Node canvas) {
    GdprPopup& popup = *ScreenRoot<GdprPopup>(canvas, Depth::OVERLAY);
    AddStartPage(popup);
    AddHowPage(popup);
    AddOptionPage(popup);
    AddWarningPage(popup);
    return popup;
}

} // namespace Kelmo
