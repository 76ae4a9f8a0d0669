#include "Scenes/Pictures/PictureParts.h"
#include "Scenes/Pictures/PicturePopups.h"
#include "Scripts/UI/Pictures/GradeInfoPopup.h"

namespace Kelmo {
namespace {

constexpr float MARK_SIZE = 46;
constexpr float EMBLEM_SIZE = 68;

/// One line of the legend. Gives the row for its symbols.
Node Entry(Node list, std::string_view nameId, std::string_view textId) {
    const Node line = Panel(list, Theme::CREAM).Size(592, 104);
    const auto write = [line](Theme::Font font, std::string_view id, float y) {
        return Label(line, font, id).AlignLeft().Width(396).Pin(Corner::LEFT).At(184, y);
    };
    write(Theme::BODY, nameId, 19);
    write(Theme::CAPTION, textId, -21);
    return Row(line, 0).Anchor(Corner::LEFT).At(92, 0);
}

} // namespace

void BuildGradeInfoPopup(Node canvas) {
    auto [popup, panel] = Dialog<GradeInfoPopup>(canvas, {648, 950}, Depth::NOTICE);
    PanelTitle(panel, "grade_info_title");

    const Node list = Column(panel, 12).At(0, 28);
    Marks(Entry(list, "level_easy", "grade_info_easy"), "star", 1, MARK_SIZE);
    Marks(Entry(list, "level_medium", "grade_info_medium"), "star", 2, MARK_SIZE);
    Marks(Entry(list, "level_hard", "grade_info_hard"), "star", 3, MARK_SIZE);
    Icon(Entry(list, "grade_info_crown_name", "grade_info_crown"), "crown", EMBLEM_SIZE);
    const Node wings = Entry(list, "grade_info_wing_name", "grade_info_wing");
    LeftWing(wings, MARK_SIZE);
    RightWing(wings, MARK_SIZE);
    Icon(Entry(list, "grade_info_medal_name", "grade_info_medal"), "medal", EMBLEM_SIZE);

    PrimaryButton(panel, "OnClickedConfirm", "confirm").At(0, -388).Calls(popup, &GradeInfoPopup::OnClickedConfirm);
}

} // namespace Kelmo
