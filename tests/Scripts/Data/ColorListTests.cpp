/*
 * Runs the colour numbering on a board without a scene. LetteredBoard sets up a stage by hand and
 * records each letter it is given, so the tests can compare what the manager reports with what it
 * wrote to the cells. Binding starts the count, and each move of the view renews it until Unbind.
 */
#include "Scripts/Data/StageTest.h"

namespace Kelmo {
namespace {

using ColorListTest = StageTest;

struct LetteredBoard : Referable, IColorListBoard {
    explicit LetteredBoard(Vec2Int size) {
        stage->PlayingStageEntity = std::make_shared<PlayingStageEntity>();
        stage->MapValue = std::make_shared<MapValue>(size);
        stage->LoadBlink();
    }

    IBoardModel& BoardModel() const override { return *stage; }
    void SetLetter(Vec2Int cell, int colorIndex) override { letters[{cell.x, cell.y}] = colorIndex; }
    void Paint(Vec2Int cell, Color color) const { stage->GetBackPixelModel(cell)->Color.SetAsColor(color); }

    // This initialiser runs before the constructor's body, which already uses the stage.
    StageModelPtr stage = std::make_shared<StageModel>();
    std::map<std::pair<int, int>, int> letters;
};

TEST_F(ColorListTest, NumbersTheWindowRarestFirstAndFollowsIt) {
    const Color red{1, 0, 0};
    const Color faintRed = red.WithAlpha(0.5f);
    LetteredBoard board({24, 12});
    board.Paint({0, 0}, Colors::BLACK);
    board.Paint({5, 1}, Colors::BLACK);
    board.Paint({1, 0}, faintRed);
    board.Paint({0, 11}, red);

    ColorListManager& colors = Game().ColorListManager;
    colors.Bind(board);
    // The two reds have one cell each and black has two, so black comes after both. White fills
    // the rest and is last.
    EXPECT_THAT((std::array{colors.GetIndex(red), colors.GetIndex(faintRed), colors.GetIndex(Colors::BLACK)}),
                testing::ElementsAre(0, 1, 2));
    // 144 cells less the 4 painted ones. A colour this close to white still counts as white.
    EXPECT_EQ(colors.GetColorCount({1, 1, 0.999999f}), 140);
    EXPECT_EQ(board.letters.at({5, 1}), 2);

    board.letters.clear();
    // The window now covers columns 4 to 15, so the reds and one black cell are out of it. Black,
    // with one cell left, becomes 0 and white becomes 1, and the 144 cells get their letters
    // again.
    board.stage->ViewCoordinate().SetX(4);
    EXPECT_EQ(board.letters.size(), 144u);
    EXPECT_EQ(board.letters.at({5, 1}), 0);
    EXPECT_EQ(board.letters.at({15, 11}), 1);
    EXPECT_EQ(colors.GetIndex(red), -1);
    EXPECT_EQ(colors.GetColorCount(red), 0);

    colors.Unbind();
    // Red is back in view, but an unbound manager no longer follows.
    board.stage->ViewCoordinate().SetX(0);
    EXPECT_EQ(colors.GetIndex(red), -1);
}

TEST_F(ColorListTest, SkipsTheCellsThatASmallBoardLacks) {
    LetteredBoard board({5, 5});
    Game().ColorListManager.Bind(board);
    EXPECT_EQ(Game().ColorListManager.GetColorCount(Colors::WHITE), 25);
}

} // namespace
} // namespace Kelmo
