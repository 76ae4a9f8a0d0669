/*
 * Builds a dialog in which a hand plays a tiny picture, and writes two tween groups for it.
 * BuildBoard draws the picture with two faint gaps and a tray below it. Demonstration then makes
 * the two missing pieces, the hand, the captions and the awards, and AuthorInto describes how they
 * move: one group with a mistake, one without. Both groups share the same objects, so each begins
 * with a first frame that puts all of them back. Positions are relative to the stage node.
 */
#include "Runtime/Tween/Authored/AuthoredTweens.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scenes/Pictures/PictureParts.h"
#include "Scenes/Pictures/PicturePopups.h"
#include "Scripts/UI/Pictures/GradeTutorialPopup.h"

namespace Kelmo {
namespace {

/// The little picture that is played, from the top. Two square pieces are missing from it.
constexpr std::array<std::string_view, 6> HEART{".rr..rr.", "rpprrrrd", "rprrrrrd", ".rrrrrd.", "..rrrd..", "...rd..."};
// This has to match HEART, six strings of eight characters: the loops run to this size, and
// ColorAt throws for a cell beyond the strings.
constexpr Vec2Int HEART_SIZE{8, 6};
/// Their upper-left cells.
constexpr Vec2Int LEFT_GAP{1, 1};
constexpr Vec2Int RIGHT_GAP{5, 3};

constexpr Color SHINE = Color::Hex(0xffb3c1);
constexpr Color SKY = Color::Hex(0xa9dcf2);

constexpr float TILE = 48;
constexpr float BOARD_Y = 90;
constexpr float TRAY_Y = -150;
constexpr float TARGET_ALPHA = 0.2f;
constexpr float MARK_SIZE = 64;
constexpr Vec2 HAND_REST{200, TRAY_Y};

constexpr float REACH_TIME = 0.4f;
constexpr float CARRY_TIME = 0.6f;
constexpr float POP_TIME = 0.3f;
constexpr float READING_TIME = 1.8f;

Color ColorAt(Vec2Int cell) {
    switch (HEART.at(static_cast<size_t>(cell.y)).at(static_cast<size_t>(cell.x))) {
    case 'r': return Theme::CORAL;
    case 'p': return SHINE;
    case 'd': return Theme::CARPET;
    // Dots are sky. The right gap covers one at (6, 4), so its piece carries a sky tile too.
    default: return SKY;
    }
}

Vec2 CenterOf(Vec2Int cell) {
    // Cells count downwards from the top while positions grow upwards, so y changes its sign. Cell
    // (1, 1) is (-2.5, -1.5) from the middle, which gives (-120, 72), and (-120, 162) once BOARD_Y
    // is added.
    const Vec2 fromMiddle = Vec2(cell) - Vec2(HEART_SIZE - 1) / 2.0f;
    return Vec2{fromMiddle.x, -fromMiddle.y} * TILE + Vec2{0, BOARD_Y};
}

bool IsIn(Vec2Int gap, Vec2Int cell) {
    // Clamping leaves a cell as it is just when it lies in the 2 by 2 square. For the gap (1, 1),
    // cell (2, 2) stays the same, but (3, 2) becomes (2, 2) and so is outside.
    return cell == glm::clamp(cell, gap, gap + 1);
}

void Tile(Node parent, Vec2 position, Color color) {
    // Tiles are 2 smaller than their cells, which leaves a thin line between neighbours.
    Panel(parent, color, Shape::Card).Size(TILE - 2, TILE - 2).At(position.x, position.y)->spriteScale = 0.3f;
}

void BuildBoard(Node stage) {
    const Node frame =
        Panel(stage, Theme::WOOD, Shape::RoundSmall).Size(Vec2(HEART_SIZE) * TILE + 28.0f).At(0, BOARD_Y);
    Panel(frame, Colors::WHITE, Shape::RoundSmall).Stretch(9);
    for (int y = 0; y < HEART_SIZE.y; ++y) {
        for (int x = 0; x < HEART_SIZE.x; ++x) {
            // The missing cells are drawn as well, but faintly, so that the viewer sees where a
            // piece belongs.
            const bool isMissing = IsIn(LEFT_GAP, {x, y}) || IsIn(RIGHT_GAP, {x, y});
            Tile(stage, CenterOf({x, y}), ColorAt({x, y}).WithAlpha(isMissing ? TARGET_ALPHA : 1));
        }
    }
    Panel(stage, Theme::SAND).Size(412, 128).At(0, TRAY_Y);
}

struct Piece {
    Node node;
    Vec2 inTray;
    Vec2 answer;
};

Piece BuildPiece(Node stage, Vec2Int gap, float trayX) {
    // The middle of the square is halfway between its upper-left and lower-right cells. For the
    // left gap, (-120, 162) and (-72, 114) give (-96, 138).
    const Vec2 answer = (CenterOf(gap) + CenterOf(gap + 1)) / 2.0f;
    const Node node = Group(stage, "Piece");
    for (const Vec2Int offset : {Vec2Int{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        // Tiles are placed relative to the answer, 24 from the node's middle each way. Moving the
        // node to its answer therefore puts them exactly on the cells of the gap.
        Tile(node, CenterOf(gap + offset) - answer, ColorAt(gap + offset));
    }
    return {node, {trayX, TRAY_Y}, answer};
}

/// Two stars over the emptied tray.
Node BuildAward(Node stage, bool hasWings) {
    const Node row = Row(stage, 4).At(0, TRAY_Y);
    if (hasWings) {
        LeftWing(row, MARK_SIZE);
    }
    Marks(row, "star", 2, MARK_SIZE);
    if (hasWings) {
        RightWing(row, MARK_SIZE);
    }
    return row;
}

/// The objects that both demonstrations move, and the steps that they are written in.
class Demonstration {
public:
    explicit Demonstration(Node stage)
        : first(BuildPiece(stage, LEFT_GAP, -80)),
          second(BuildPiece(stage, RIGHT_GAP, 80)),
          wrongMark(Panel(first.node, Theme::INK, Shape::Circle).Size(52, 52).At(TILE, TILE)),
          normal{Caption(stage, "quest_normal", Theme::MUTED), BuildAward(stage, false)},
          perfect{Caption(stage, "quest_perfect", Theme::TEAL), BuildAward(stage, true)},
          hand(Picture(stage, "UI/hand").Pivot({0.38f, 0.92f})) {
        Glyph(wrongMark, "close", 32);
    }

    void AuthorInto(TweenPool& pool) const {
        // The mistake: the first piece is carried to the place of the second, is marked and shaken
        // there, and then goes to its own place.
        pool.AddGroup(std::string(GradeTutorialPopup::NORMAL), FirstFrame(normal, perfect), [this](Tween& steps) {
            Drag(steps, first.node, HAND_REST, first.inTray, second.answer);
            steps.AddChild(Authored::Active(wrongMark, true, true, 0))
                .AddChild(Authored::Shake(first.node, {5, 0}, POP_TIME))
                .AddChild(Authored::Active(wrongMark, true, false, REACH_TIME));
            // The hand is still on the piece, so this needs no Drag, which would pause and reach
            // for it again.
            Carry(steps, first.node, second.answer, first.answer);
            Finish(steps, normal);
        });
        pool.AddGroup(std::string(GradeTutorialPopup::PERFECT), FirstFrame(perfect, normal), [this](Tween& steps) {
            Drag(steps, first.node, HAND_REST, first.inTray, first.answer);
            Finish(steps, perfect);
        });
    }

private:
    struct Outcome {
        Node caption;
        Node award;
    };

    static Node Caption(Node stage, std::string_view id, Color color) {
        const Node pill = Pill(stage, color, {500, 60}).At(0, 300);
        Label(pill, Theme::BODY, id).Tint(Colors::WHITE).Stretch(20, 0, 20, 0);
        return pill;
    }

    // Both captions and both awards are set, not just those of the group that starts, because the
    // other group may have run before and left its own in sight. The awards begin at scale 0, and
    // Finish enlarges the one that is shown.
    std::vector<InitialInformation> FirstFrame(const Outcome& shown, const Outcome& other) const {
        return {Initially::LocalPosition(first.node, first.inTray),
                Initially::LocalPosition(second.node, second.inTray),
                Initially::LocalPosition(hand, HAND_REST),
                Initially::Enable(hand, true),
                Initially::Enable(wrongMark, false),
                Initially::Enable(shown.caption, true),
                Initially::Enable(other.caption, false),
                Initially::Scale(shown.award, {0, 0}),
                Initially::Scale(other.award, {0, 0})};
    }

    // Hand and piece share this easing, and Carry gives them the same ends and time, so the piece
    // stays under the hand all the way.
    static Tween& Move(Node object, Vec2 from, Vec2 to, float time) {
        return ZefTween::MoveLocal(object, from, to, time).SetEase(EaseType::InOutQuad);
    }

    void Carry(Tween& steps, Node piece, Vec2 from, Vec2 to) const {
        // Steps follow one another, so the two moves are wrapped in a Spawn to run together.
        steps.AddChild(
            ZefTween::Spawn().AddChild(Move(piece, from, to, CARRY_TIME)).AddChild(Move(hand, from, to, CARRY_TIME)));
    }

    void Drag(Tween& steps, Node piece, Vec2 handFrom, Vec2 from, Vec2 to) const {
        // A drag takes 0.3 of waiting, 0.4 of reaching and 0.6 of carrying, 1.3 in all.
        steps.AddChild(ZefTween::Delay(POP_TIME)).AddChild(Move(hand, handFrom, from, REACH_TIME));
        Carry(steps, piece, from, to);
    }

    /// From the moment that the first piece is on its answer.
    void Finish(Tween& steps, const Outcome& outcome) const {
        // The hand sets out from the first piece's answer, so a group has to end its own steps
        // there or the hand would jump.
        Drag(steps, second.node, first.answer, second.inTray, second.answer);
        steps.AddChild(Authored::Active(hand, true, false, POP_TIME))
            .AddChild(ZefTween::Scale(outcome.award, {0, 0}, {1, 1}, POP_TIME).SetEase(EaseType::OutBack))
            .AddChild(ZefTween::Delay(READING_TIME));
    }

    // Fields are built in this order, whatever the constructor's list says. The first piece must
    // stay ahead of wrongMark, which hangs on its node.
    Piece first;
    Piece second;
    // It sits on the upper right corner of the first piece, at (48, 48) from its middle, and moves
    // and shakes with it.
    Node wrongMark;
    Outcome normal;
    Outcome perfect;
    Node hand;
};

} // namespace

void BuildGradeTutorialPopup(Node canvas) {
    auto [popup, panel] = Dialog<GradeTutorialPopup>(canvas, {620, 950});
    PanelTitle(panel, "quest_title");

    const Node stage = Group(panel, "Demonstration").At(0, 34);
    BuildBoard(stage);
    popup.tweenPool = stage.Add<TweenPool>();
    // The demonstration is a temporary that ends with this statement. The step functions hold a
    // pointer to it, so they have to run within AddGroup and cannot be kept for later.
    Demonstration(stage).AuthorInto(*popup.tweenPool);

    popup.discriptionText = Label(panel, Theme::BODY).Size(480, 100).At(0, -262);
    PrimaryButton(panel, "OnClickedConfirm", "confirm").At(0, -384).Calls(popup, &GradeTutorialPopup::OnClickedConfirm);
}

} // namespace Kelmo
