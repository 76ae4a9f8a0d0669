/*
 * Drives the piece editor by touch and by its buttons, then compares the board on screen with the
 * table of custom cuts. A piece is scrolled into reach in the picker, dragged to a cell, and read
 * back twice: from its view and from the table entry. Both readings give a set, so the order in
 * which pieces were laid does not matter. The editor has to be open, with a size chosen, before a
 * piece can be laid.
 */
#include "Play/Tests/EditorTest.h"
#include "Scripts/MapEditor/PieceEditorController.h"

#include <set>

namespace Kelmo {
namespace {

using testing::IsEmpty;

/// Each piece as its shape's number and its cell.
using Cut = std::set<std::array<int, 3>>;

// Rows of PieceValue.xml.
constexpr int SQUARE = 1;
constexpr int FLAT_BAR = 2;

class PieceEditorTest : public EditorTest {
protected:
    static TableContainer<PieceGroup>& Table() { return GameService::Instance().CustomPieceGroupTable; }
    static PiecePickerController& Picker() { return *Sight::Live<PiecePickerController>().at(0); }
    static const PieceValue& Shape(int shapeNo) { return *GameService::Instance().FindShape(shapeNo); }

    // Two equal shapes on the same cell would merge into one entry, so a doubled piece shows only
    // in the size of the source list.
    static Cut Entries(const PieceGroup& group) {
        Cut cut;
        for (const auto& entry : group.PieceList) {
            cut.insert({entry->PieceValueNo.AsInt(), entry->Coordinate.X(), entry->Coordinate.Y()});
        }
        return cut;
    }

    /// By where the views are.
    static Cut Shown() {
        Cut cut;
        for (const auto& piece : Board().BoardModel().PieceListOnBoard()) {
            const Vec2Int cell = piece->CoordinateByCurrentPosition();
            cut.insert({piece->Value().No.AsInt(), cell.x, cell.y});
        }
        return cut;
    }

    /// A piece hangs from the finger by the middle of its lower edge.
    static Vec2 DropPoint(int shapeNo, Vec2Int cell) {
        // The cell is the lower left corner, so half the width is added across and nothing
        // upwards. A shape 3 wide at {4, 0} is dropped at {5.5, 0}.
        return OnBoard(Vec2(cell) + Vec2{Shape(shapeNo).Size.X(), 0} / 2.0f);
    }

    /// Scrolls the picker with its arrows until the shape is in reach.
    Vec2 FindInPicker(int shapeNo) {
        // Shape numbers start at 1 and picker rows at 0.
        const int row = shapeNo - 1;
        for (int taps = 0; taps < 20; ++taps) {
            // Without a cell for the row, the visible range tells which way to scroll. Once the
            // cell exists, its middle decides instead, since a cell can exist while its middle is
            // still off the screen, where no finger could grip it.
            bool isToTheLeft = row < Picker().GetVisibleIndexRange().first;
            if (const IPickerCell* cell = Picker().GetCell(row)) {
                const Vec2 middle = Camera::WorldToScreen(cell->transform().WorldPosition());
                if (middle.x > 0 && middle.x < static_cast<float>(info.screenSize.x)) {
                    return middle;
                }
                isToTheLeft = middle.x <= 0;
            }
            player.Tap(isToTheLeft ? "ScrollLeft" : "ScrollRight");
            RunFrames();
        }
        throw std::runtime_error("The picker does not show the shape");
    }

    // Does not check that the piece was accepted. A refused one is simply absent from the board
    // and the table afterwards.
    void Lay(int shapeNo, Vec2Int cell) {
        Drag(FindInPicker(shapeNo), DropPoint(shapeNo, cell));
        RunFrames();
    }

    // Works only while the table is empty, because the editor then asks for a size by itself. With
    // a cut in the table, the new button has to be pressed first.
    void OpenWithNewCut(int side) {
        OpenEditor("OnClickedPieceEditorButton");
        ChooseSize(side);
    }
};

TEST_F(PieceEditorTest, ALaidCutIsThereAfterARelaunchAndItsTransformedCopyIsNot) {
    OpenWithNewCut(WINDOW_SIDE);
    const Cut cut = Entries(*GameService::Instance().PieceGroupTable[0]);
    for (const auto& [shapeNo, x, y] : cut) {
        Lay(shapeNo, {x, y});
    }
    ASSERT_EQ(Shown(), cut);
    EXPECT_TRUE(Player::Sees("complete"));

    // One transform in eight changes nothing.
    for (int tries = 0; tries < 10 && Shown() == cut; ++tries) {
        // If each press draws anew, ten presses without a change have a chance of 1 in 8^10, about
        // one in a billion.
        Press("OnClickedTransformButton");
    }
    EXPECT_NE(Shown(), cut);
    EXPECT_EQ(Shown().size(), cut.size());
    // Pulls a piece off the lower edge, so that the board differs from the laid cut by more than
    // the transform when it is saved.
    Drag(MiddleOf({0, 0}), MiddleOf({0, -3}));
    Press("OnClickedSaveButton");

    OpenEditor("OnClickedPieceEditorButton");
    ASSERT_EQ(Table().Count(), 1);
    EXPECT_EQ(Entries(*Table()[0]), cut);
    EXPECT_EQ(Table()[0]->BoardSize.AsVector(), Vec2Int(WINDOW_SIDE));
    EXPECT_EQ(Shown(), cut);
}

TEST_F(PieceEditorTest, ANewCutTakesANumberThatNoOtherCutHasAcrossRelaunches) {
    OpenWithNewCut(4);
    Press("OnClickedTransformButton");
    Press("OnClickedSaveButton");
    OpenEditor("OnClickedPieceEditorButton");
    Press("OnClickedNewButton");
    ChooseSize(4);

    std::set<int> numbers;
    for (const auto* table : {&GameService::Instance().PieceGroupTable, &Table()}) {
        for (const auto& cut : *table) {
            numbers.insert(cut->No.AsInt());
        }
    }
    // The set merges equal numbers. With 3 cuts in the game's own table the total must be 5, and a
    // new cut that reused a number would leave 4.
    EXPECT_EQ(std::ssize(numbers), GameService::Instance().PieceGroupTable.Count() + 2);
}

TEST_F(PieceEditorTest, EveryShapeCanBeLaidAndMovedOnTheLargestBoard) {
    OpenWithNewCut(MapSizePopup::LARGEST_SIZE);
    Cut cut;
    for (int shapeNo = 1; shapeNo <= 19; ++shapeNo) {
        // Spreads the shapes 4 cells apart, 8 to a row, so that none overlap: shape 7 goes to {28,
        // 0}, shape 8 to {0, 4} and shape 19 to {12, 8}.
        const Vec2Int cell{shapeNo % 8 * 4, shapeNo / 8 * 4};
        Lay(shapeNo, cell);
        cut.insert({shapeNo, cell.x, cell.y});
    }
    Drag(MiddleOf({4, 0}), DropPoint(SQUARE, {34, 34}));
    cut.erase({SQUARE, 4, 0});
    cut.insert({SQUARE, 34, 34});

    EXPECT_EQ(Shown(), cut);
    EXPECT_EQ(Entries(*Table()[0]), cut);
}

TEST_F(PieceEditorTest, ADropOnAnIllegalCellRemovesThePieceAndACancelledDragDoesNot) {
    OpenWithNewCut(4);
    Lay(SQUARE, {0, 0});
    // The square covers rows 0 and 1, so the bar would overlap it. The next square would need
    // column 4 of a board that ends at column 3.
    Lay(FLAT_BAR, {0, 1});
    Lay(SQUARE, {3, 2});
    const Cut square{{SQUARE, 0, 0}};
    EXPECT_EQ(Entries(*Table()[0]), square);

    // One grip lifts the square from the board, the other a new one from the picker. The cell {2,
    // 2} is free and legal, so a cancel that was handled as a drop would show.
    for (const Vec2 grip : {MiddleOf({1, 1}), FindInPicker(SQUARE)}) {
        Finger(TouchPhase::Began, grip);
        Finger(TouchPhase::Moved, DropPoint(SQUARE, {2, 2}));
        Finger(TouchPhase::Canceled, DropPoint(SQUARE, {2, 2}));
        EXPECT_EQ(Shown(), square);
    }

    Drag(MiddleOf({1, 1}), FindInPicker(SQUARE));
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(Entries(*Table()[0]), IsEmpty());
}

TEST_F(PieceEditorTest, LeavingWithAPieceInTheAirLosesNothing) {
    OpenWithNewCut(4);
    Lay(SQUARE, {0, 0});
    Finger(TouchPhase::Began, FindInPicker(FLAT_BAR));
    // Worked out while the editor is open, because the finger is lifted at this point only after
    // the screen has been left.
    const Vec2 overBoard = DropPoint(FLAT_BAR, {0, 2});
    Finger(TouchPhase::Moved, overBoard);
    player.Back();
    Finger(TouchPhase::Ended, overBoard);
    player.Idle();

    Press("OnClickedPieceEditorButton");
    Lay(FLAT_BAR, {0, 3});
    // A bar at {0, 2} here would mean that the late lift had still laid the piece.
    EXPECT_EQ(Shown(), (Cut{{SQUARE, 0, 0}, {FLAT_BAR, 0, 3}}));
}

TEST_F(PieceEditorTest, AnEmptyTableAsksForASizeAndStaysEmptyWhenCancelled) {
    OpenEditor("OnClickedPieceEditorButton");
    EXPECT_TRUE(Player::Sees("4 X 4"));
    Press("OnClickedCancelButton");
    // With the size popup cancelled there is no cut to work on, and neither button may create one.
    Press("OnClickedTransformButton");
    Press("OnClickedSaveButton");
    EXPECT_TRUE(Table().IsEmpty());

    Press("OnClickedNewButton");
    ChooseSize(6);
    // Set only after the cut exists, and only for this table's file, so that the save itself is
    // what fails.
    files->failsWrite = [](const Path& file) { return file.string().ends_with("CustomPieceGroup"); };
    Press("OnClickedSaveButton");
    EXPECT_TRUE(Player::Sees("Could not save"));
}

} // namespace
} // namespace Kelmo
