/*
 * Builds a legend: a dialog with a column of six lines, each with symbols on the left and a name
 * over an explanation on the right. Entry makes the empty line and returns its symbol row and its
 * lower text, and the caller fills the row with stars, a crown, wings or a medal.
 */
#include "Scenes/Pictures/PictureParts.h"
#include "Scenes/Pictures/PicturePopups.h"
#include "Scripts/UI/Pictures/GradeInfoPopup.h"

#include <array>

namespace Kelmo {
namespace {

constexpr float MARK_SIZE = 46;
constexpr float EMBLEM_SIZE = 68;

struct GradeName {
    std::string_view nameId;
    std::string_view textId;
};
/// The grades of the small pictures, from grade 1 on, each with as many stars.
constexpr std::array GRADES{GradeName{"level_easy", "grade_info_easy"}, GradeName{"level_medium", "grade_info_medium"},
                            GradeName{"level_hard", "grade_info_hard"}};

struct EntryParts {
    /// The row for its symbols.
    Node symbols;
    NodeOf<Text> text;
};

/// One line of the legend.
EntryParts Entry(Node list, std::string_view nameId, std::string_view textId) {
    const Node line = Panel(list, Theme::CREAM).Size(592, 104);
    const auto write = [line](Theme::Font font, std::string_view id, float y) {
        // The text starts at 184 and is 396 wide, so it ends at 580, 12 short of the line's right
        // edge.
        return Label(line, font, id).AlignLeft().Width(396).Pin(Corner::LEFT).At(184, y);
    };
    write(Theme::BODY, nameId, 19);
    return {Row(line, 0).Anchor(Corner::LEFT).At(92, 0), write(Theme::CAPTION, textId, -21)};
}

} // namespace

void BuildGradeInfoPopup(Node canvas) {
    auto [popup, panel] = Dialog<GradeInfoPopup>(canvas, {648, 950}, Depth::NOTICE);
    PanelTitle(panel, "grade_info_title");

    // Six lines of 104 and five gaps of 12 make 684, which spans from -314 to 370 around 28 and
    // stays clear of the button at -388.
    const Node list = Column(panel, 12).At(0, 28);
    for (int stars = 1; const auto& [nameId, textId] : GRADES) {
        const auto [symbols, text] = Entry(list, nameId, textId);
        // The count starts at 1 and grows after each line, so the order of GRADES decides the
        // stars: easy gets one, hard gets three.
        Marks(symbols, "star", stars++, MARK_SIZE);
        // The popup gets the explanations of the three grades, in grade order, to change them
        // later. The crown, wing and medal lines are not handed over.
        popup.dealtTexts.emplace_back(text.Object().RequireComponent<TranslateText>());
    }
    Icon(Entry(list, "grade_info_crown_name", "grade_info_crown").symbols, "crown", EMBLEM_SIZE);
    const Node wings = Entry(list, "grade_info_wing_name", "grade_info_wing").symbols;
    LeftWing(wings, MARK_SIZE);
    RightWing(wings, MARK_SIZE);
    Icon(Entry(list, "grade_info_medal_name", "grade_info_medal").symbols, "medal", EMBLEM_SIZE);

    PrimaryButton(panel, "OnClickedConfirm", "confirm").At(0, -388).Calls(popup, &GradeInfoPopup::OnClickedConfirm);
}

} // namespace Kelmo
