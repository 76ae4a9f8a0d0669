/*
 * Builds the settings screen on a canvas and hands its controls to a SettingPopup. Two paper cards
 * hold the on/off switches and the two-way choices, and below them come the link buttons whose
 * settings are filled in. Each helper makes the nodes, attaches the check or radio component that
 * drives them, and returns it for the popup to keep. No switch or choice gets its starting state
 * here; the code only wires references and handlers.
 */
#include "Scenes/Popups/SettingsPage.h"

#include "Engine/Core/Settings.h"
#include "Scenes/Kit/Page.h"
#include "Scenes/Popups/MessagePopup.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

constexpr float WIDTH = 648;
constexpr float MARGIN = 32;
constexpr float LINE_HEIGHT = 84;
constexpr float GAP = 16;
// Two choices and their gap fill a card between its margins: (648 - 64 - 16) / 2 = 284, and 284 +
// 16 + 284 = 584.
constexpr Vec2 CHOICE_SIZE{(WIDTH - 2 * MARGIN - GAP) / 2, 80};
// Links stand outside the cards, so no margin comes off: (648 - 16) / 2 = 316 each.
constexpr Vec2 LINK_SIZE{(WIDTH - GAP) / 2, 88};

/// A paper card that stacks the lines it is given.
Node Card(Node column, float height) {
    return Column(ContentOf(Picture(column, "UI/dialog").Size(WIDTH, height)), 0).Stretch();
}

/// The whole line takes the tap.
CheckButtonWithChangeSprite& Switch(Node card, std::string name, std::string_view labelId, std::string_view glyph) {
    // The line itself is the button, so the glyph, label and switch picture on it need no tap
    // handling of their own.
    const ButtonNode line = TapArea(card, std::move(name)).Size(WIDTH - 2 * MARGIN, LINE_HEIGHT).Repeatable();
    Glyph(line, glyph, 48).Tint(Theme::INK).Pin(Corner::LEFT);
    Label(line, Theme::HEADING, labelId).AlignLeft().Width(360).Pin(Corner::LEFT).At(68, 0);
    auto& check = line.Add<CheckButtonWithChangeSprite>();
    check.targetButton = line;
    check.targetImage = Picture(line, "UI/switch_on").Pin(Corner::RIGHT);
    check.onSprite = Art("UI/switch_on");
    check.offSprite = Art("UI/switch_off");
    return check;
}

// Makes both looks of an option at once, and the check component swaps them. When on, the teal
// picture with its tick and label is shown; when off, the plain label on the cream face takes its
// place. The tick and teal label are children of the picture, so enabling that one object is
// enough.
Node Choice(Node row, std::string_view labelId) {
    const ButtonNode button = BlankButton(row, Face::Cream, std::string(labelId)).Size(CHOICE_SIZE).Repeatable();
    const Node chosen = Picture(button, "UI/button_teal").Stretch();
    Glyph(ContentOf(chosen), "check", 36).Pin(Corner::LEFT).At(18, 0);
    // The left inset clears the tick, which ends at 18 + 36 = 54.
    Label(ContentOf(chosen), Theme::BODY, labelId).Tint(InkOn(Face::Teal)).Stretch(58, 0, 20, 0);

    auto& check = button.Add<CheckButtonWithChangeActive>();
    check.targetButton = button;
    check.enableAtOnObjects = {chosen};
    check.disableAtOnObjects = {Label(ContentOf(button), Theme::BODY, labelId).Stretch(20, 0, 20, 0)};
    return button;
}

// One choice takes 68 for the title and 80 + 16 for the row, 164 in all, so two of them fit the
// 380 high card.
RadioButtonGroup& Choices(Node card, std::string_view titleId, std::string_view firstId, std::string_view secondId) {
    Label(card, Theme::BODY, titleId).AlignLeft().Size(WIDTH - 2 * MARGIN, 68);
    const Node row = Row(card, GAP).Size(WIDTH, CHOICE_SIZE.y + GAP);
    auto& group = row.Add<RadioButtonGroup>();
    // A braced list is evaluated from left to right, so the first option is also the first child
    // of the row and stands first in the group.
    group.checkButtons = {Choice(row, firstId), Choice(row, secondId)};
    return group;
}

// A row of the link table. The handler is a member pointer, so the table can be constant and is
// bound to a popup only when the button is made.
struct Link {
    std::string_view name;
    void (SettingPopup::*handler)();
    std::string_view labelId;
    std::string_view icon;
    /// The settings without which the button is left out, as it could only fail.
    std::array<std::string_view, 2> needs{};

    bool IsConfigured() const {
        // An empty key marks an unused slot and is passed over. A named key with a blank setting
        // drops the button, so the transfer link needs both of its settings.
        return std::ranges::none_of(
            needs, [](std::string_view key) { return !key.empty() && Settings::Current().String(key).empty(); });
    }
};

constexpr std::array LINKS{
    Link{"OpenInfo", &SettingPopup::OpenInfo, "settings_grades", "Glyphs/info"},
    Link{"OnClickedDataTransferButton",
         &SettingPopup::OnClickedDataTransferButton,
         "settings_transfer",
         "Glyphs/transfer",
         {"transfer.url", "transfer.key"}},
    Link{"OpenTermOfUse", &SettingPopup::OpenTermOfUse, "settings_terms", "Glyphs/page", {"store.site_url"}},
    Link{"OnClickedSorvid", &SettingPopup::OnClickedSorvid, "settings_follow", "Glyphs/share", {"store.social_url"}},
    Link{"EsterEgg", &SettingPopup::EsterEgg, "settings_review", "Glyphs/heart", {"store.url"}},
    Link{"OnClickedExitGameButton", &SettingPopup::OnClickedExitGameButton, "settings_quit", "Glyphs/power"},
};

/// Two to a row, of which three fit.
void AddLinks(SettingPopup& popup, Node column) {
    std::optional<Node> row;
    for (const Link& link : LINKS) {
        if (!link.IsConfigured()) {
            continue;
        }
        // Counting the buttons really added, not the places in the table, closes the gaps. Without
        // the transfer link the rows are info and terms, follow and review, then quit alone.
        if (!row || row->Object().ChildCount() == 2) {
            row = Row(column, GAP).Size(WIDTH, LINK_SIZE.y);
        }
        TextButton(*row, Face::Paper, std::string(link.name), link.labelId, link.icon)
            .Size(LINK_SIZE)
            .Calls(popup, link.handler);
    }
}

} // namespace

SettingPopup& BuildSettingsPage(Node canvas, SoundManager& soundManager) {
    const auto screen = ScreenRoot<SettingPopup>(canvas, Depth::PAGE);
    SettingPopup& popup = *screen;
    popup.soundManager = soundManager;
    const auto [body, close] = Page(screen, "settings_title", "OnClickedCloseButton", 0);
    close.Calls(popup, &SettingPopup::OnClickedCloseButton);
    const auto column = Column(body, GAP).Stretch(0, 48, 0, 0);
    column->alignment = Corner::TOP;

    const Node sounds = Card(column, 216);
    popup.soundCheckButton = Switch(sounds, "soundCheckButton", "settings_sound", "sound");
    popup.bgmCheckButton = Switch(sounds, "bgmCheckButton", "settings_music", "music");
    popup.hapticCheckButton = Switch(sounds, "hapticCheckButton", "settings_vibration", "transfer");

    const Node board = Card(column, 380);
    popup.visibleCharacterOnBackType = Choices(board, "settings_marks", "settings_numbers", "settings_letters");
    // Show is listed before hide, so the first place in this group means visible.
    popup.isVisibleCharacterOnBlock = Choices(board, "settings_piece_marks", "settings_show", "settings_hide");

    AddLinks(popup, column);
    popup.versionText = Label(body, {Theme::MIN_FONT_SIZE, Theme::MUTED}).DockBottom(56);
    popup.commonPopup = BuildMessagePopup(canvas);
    return popup;
}

} // namespace Kelmo
