/*
 * Checks the shape table and the cut table as plain sets of cells, which are equal whenever the
 * same cells are covered, whatever the order of pixels or pieces. CellsOf reads a shape into such
 * a set and Transformed mirrors or turns it, so the first test can compare each row with its
 * sprite and with the rows it links to. The second test uses LayoutOf and IsExactCover to prove
 * that each cut fills its board in all sixteen forms and repeats no earlier one.
 */
#include "Support/GameDataTest.h"

#include <set>

// What the deal takes on trust of assets/Data/PieceValue.xml and PieceGroup.xml.
namespace Kelmo {
namespace {

using ShapeContentTest = GameDataTest;
using Cells = std::set<std::pair<int, int>>;

/// What the unturned topper and shadow of each letter cover.
const std::map<std::string, Cells> SPRITE_CELLS{
    {"O", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, {"I", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    {"L", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}}, {"J", {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
    {"S", {{0, 0}, {1, 0}, {1, 1}, {2, 1}}}, {"Z", {{1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    {"T", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}},
};

// The corner moves the shape to its place on a board; without one the cells stay as the table has
// them.
Cells CellsOf(const PieceValue& shape, Vec2Int corner = {}) {
    Cells cells;
    for (const auto& cell : shape.PixelList) {
        cells.emplace(corner.x + cell->X(), corner.y + cell->Y());
    }
    return cells;
}

/// Scales and turns the cells, and moves them back into the corner.
Cells Transformed(const Cells& cells, Vec2 scale, float degrees) {
    const Affine map = Affine::From({}, degrees, scale);
    std::vector<Vec2Int> moved;
    // Starts above any real coordinate, so the first cell replaces it in both axes.
    Vec2Int corner{INT_MAX};
    for (const auto& [x, y] : cells) {
        // Rounding comes before the conversion to whole numbers, because a turn can leave 0.9999
        // where 1 is meant. Mirrored by {-1, 1}, L becomes 0,0 -1,0 -2,0 -2,1 with the corner
        // -2,0; taking that away gives 2,0 1,0 0,0 0,1, which is J.
        corner = glm::min(corner, moved.emplace_back(glm::round(map.MapVector({x, y}))));
    }
    Cells result;
    for (const Vec2Int cell : moved) {
        result.emplace(cell.x - corner.x, cell.y - corner.y);
    }
    return result;
}

TEST_F(ShapeContentTest, TheNineteenShapesHaveTrueLinksBoxesAndSpriteTurns) {
    const auto linked = [](const IntVariable& link) { return CellsOf(Required(Game().FindShape(link.AsInt()))); };
    std::set<Cells> distinct;
    for (const auto& shape : Game().PieceTable) {
        SCOPED_TRACE("PieceValue.xml, row " + shape->No.AsString());
        const Cells cells = CellsOf(*shape);
        distinct.insert(cells);
        EXPECT_EQ(Game().FindShape(shape->No.AsInt()), shape) << "its number is taken";
        ASSERT_EQ(shape->PixelList.Count(), 4);
        ASSERT_TRUE(SPRITE_CELLS.contains(shape->Shape.AsString()));
        EXPECT_EQ(Transformed(SPRITE_CELLS.at(shape->Shape.AsString()), {1, 1}, shape->SpriteRotation()), cells);
        // The check above has shown that the cells equal a set that starts at 0 in both axes, so
        // the largest coordinate plus one is the width or height. A lying bar ends at x = 3 and is
        // 4 wide.
        EXPECT_EQ(shape->Size.X(), std::ranges::max(cells | std::views::keys) + 1);
        EXPECT_EQ(shape->Size.Y(), std::ranges::max(cells | std::views::values) + 1);

        // A broken link ends the test here, before linked looks up the shape behind it.
        for (const IntVariable* link : {&shape->ReverseNo, &shape->UpsideDownNo, &shape->RotateNo}) {
            ASSERT_TRUE(Game().FindShape(link->AsInt())) << "it links to " << link->AsInt();
        }
        EXPECT_EQ(linked(shape->ReverseNo), Transformed(cells, {-1, 1}, 0));
        EXPECT_EQ(linked(shape->UpsideDownNo), Transformed(cells, {1, -1}, 0));
        EXPECT_EQ(linked(shape->RotateNo), Transformed(cells, {1, 1}, -90));
    }
    // O has one turn, I, S and Z have two each, and L, J and T have four each: 1 + 6 + 12 = 19.
    // With as many rows as distinct shapes, no shape is listed twice.
    EXPECT_EQ(distinct.size(), 19u);
    EXPECT_EQ(Game().PieceTable.Count(), 19);
}

std::set<Cells> LayoutOf(const PieceGroup& cut) {
    std::set<Cells> layout;
    for (const auto& piece : cut.PieceList) {
        layout.insert(CellsOf(piece->Shape(), piece->Coordinate.AsVector()));
    }
    return layout;
}

bool IsExactCover(const PieceGroup& cut) {
    Cells free;
    ForEachCell(cut.BoardSize.AsVector(), [&](Vec2Int cell) { free.emplace(cell.x, cell.y); });
    for (const auto& piece : cut.PieceList) {
        for (const auto& cell : CellsOf(piece->Shape(), piece->Coordinate.AsVector())) {
            // erase returns 0 for a cell outside the board and also for one that an earlier piece
            // has taken, so one test finds both faults. Gaps are what is still free at the end.
            if (free.erase(cell) == 0) {
                return false;
            }
        }
    }
    return free.empty();
}

TEST_F(ShapeContentTest, TheCutsAreDifferentMixedAndExactHoweverTheyAreTurned) {
    EXPECT_GE(Game().PieceGroupTable.Count(), 40);
    std::set<std::set<Cells>> seen;
    for (const auto& cut : Game().PieceGroupTable) {
        SCOPED_TRACE("PieceGroup.xml, row " + cut->No.AsString());
        EXPECT_EQ(cut->BoardSize.AsString(), "12,12");
        std::map<std::string, int> letterCounts;
        for (const auto& piece : cut->PieceList) {
            ASSERT_TRUE(piece->PieceValueNo.Record()) << "unknown shape in " << piece->ToString();
            ++letterCounts[piece->Shape().Shape.AsString()];
        }
        // Goes over the known letters and not over the counts, so a letter that the cut lacks
        // reads as 0 and fails.
        for (const std::string& letter : SPRITE_CELLS | std::views::keys) {
            EXPECT_GE(letterCounts[letter], 3) << letter;
        }

        // Has to come before the loop that stores this cut's own forms, among them the unturned
        // one, or each cut would seem to repeat itself.
        EXPECT_FALSE(seen.contains(LayoutOf(*cut))) << "it repeats an earlier cut";
        for (int form = 0; form < 16; ++form) {
            // The low two bits are the quarter turns and the next two the flips: form 13 is 8 + 4
            // + 1, both flips and one turn. Some forms coincide, and the set simply keeps them
            // once.
            const auto turned = cut->Transform((form & 4) != 0, (form & 8) != 0, form % 4);
            EXPECT_TRUE(IsExactCover(*turned)) << "in form " << form;
            seen.insert(LayoutOf(*turned));
        }
    }
}

} // namespace
} // namespace Kelmo
