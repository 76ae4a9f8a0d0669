/*
 * Tests how floors open their pictures, which picture follows another, and how the floor list is
 * laid out. The tests change single fields of the loaded tables and then call the service, so a
 * price or condition must be set first. They count on the layout of the table: pictures 1 to 4 are
 * on the first floor, 5 to 8 on the second, and 9 starts the third.
 */
#include "Scripts/Data/Services/FloorDataSource.h"
#include "Scripts/Data/Services/FloorService.h"
#include "Support/GameDataTest.h"
#include "Support/SampleTable.h"

namespace Kelmo {
namespace {

using FloorTest = GameDataTest;

TEST_F(FloorTest, TheOpenRulePassesOverAnUnmetConditionAndWaitsForAnOpenPicture) {
    const FloorValue& floor = *Game().FloorTable[0];
    Map(1).Entity().IsOpend.SetAsBool(true);
    Map(2).OpenConditionType.SetAsEnum(GoodsType::Star);
    Map(2).OpenConditionCount.SetAsInt(10);
    Game().StarCount.SetAsInt(9);
    // Picture 1 is open but not cleared, so nothing else is due yet, whatever the conditions say.
    EXPECT_EQ(FloorService::GetMapValueThatNeedOpen(floor), nullptr);

    Map(1).Entity().ClearGradeMax.SetAsInt(1);
    // With picture 1 cleared, picture 2 is still one star short. It is passed over and doesn't
    // block picture 3.
    EXPECT_EQ(FloorService::GetMapValueThatNeedOpen(floor), &Map(3).Entity());

    // Picture 2 now meets its condition but has to wait until picture 3 is cleared too.
    Game().StarCount.SetAsInt(10);
    EXPECT_EQ(FloorService::GetMapValueThatNeedOpen(floor), nullptr);
    Map(3).Entity().ClearGradeMax.SetAsInt(1);
    EXPECT_EQ(FloorService::GetMapValueThatNeedOpen(floor), &Map(2).Entity());
}

TEST_F(FloorTest, OnlyOpenFloorsThatHaveARowOpenAPicture) {
    // With a price in Dia the second floor doesn't open by itself, as the check of its entity
    // shows.
    Game().FloorTable[1]->BuyOpenType.SetAsEnum(GoodsType::Dia);
    EXPECT_TRUE(Game().FloorTable[0]->Entity().IsOpend.AsBool());
    EXPECT_FALSE(Game().FloorTable[1]->Entity().IsOpend.AsBool());
    FloorService::CheckStageThatNeedOpen();
    Restart();

    // Pictures 1, 5 and 9 are the first of three floors. Just the first floor is open, so just its
    // picture opens.
    EXPECT_TRUE(Map(1).Entity().IsOpend.AsBool());
    EXPECT_FALSE(Map(5).Entity().IsOpend.AsBool());
    EXPECT_FALSE(Map(9).Entity().IsOpend.AsBool());
}

TEST_F(FloorTest, AFloorsPriceGoesToOnePictureAndAnEmptyFloorIsSkipped) {
    Game().FloorTable[1]->Maps.Clear();
    FloorValue& floor = *Game().FloorTable[5];
    floor.BuyOpenType.SetAsEnum(GoodsType::Gold);
    floor.BuyOpenCount.SetAsInt(70);
    FloorService::SetStageOpenCondition();

    EXPECT_EQ(floor.GetCachedMapValue(1)->OpenConditionCount.AsInt(), 70);
    EXPECT_EQ(floor.GetCachedMapValue(1)->OpenConditionType.AsEnum(), GoodsType::Gold);
    // The second floor is empty, so the search goes on from 4 to 9, the first picture of the third
    // floor.
    EXPECT_EQ(FloorService::GetNextMapValue(4)->No.AsInt(), 9);
    // Picture 5 still has its row, but no floor lists it any more.
    EXPECT_THROW(Map(5).GetFloor(), std::out_of_range);
}

TEST_F(FloorTest, TheNextPictureCrossesFloorsAndEndsWithTheMuseum) {
    EXPECT_EQ(FloorService::GetNextMapValue(1)->No.AsInt(), 2);
    EXPECT_EQ(FloorService::GetNextMapValue(4)->No.AsInt(), 5);
    // Null means both that the last picture has been reached and that the number is unknown, so
    // callers can't tell the two apart.
    EXPECT_EQ(FloorService::GetNextMapValue(Game().MapTable.Count()), nullptr);
    EXPECT_EQ(FloorService::GetNextMapValue(9999), nullptr);
}

TEST_F(FloorTest, TheListHasARowAtEachEndAndATallerOneForASinglePicture) {
    SampleTable table(Axis::Vertical);
    // The source takes its cells from the table by these names, so the templates have to be there
    // first.
    for (const char* identifier : {"MusiumRow", "FloorRow", "BottomRow"}) {
        table.AddTemplate(identifier, 100);
    }
    table.Show(0);
    FloorDataSource source(*table.view, {Game().FloorTable[1], Game().FloorTable[3]});

    std::vector<std::tuple<std::string, float, int, int>> rows;
    // Each entry holds the row's template, its height, its first picture and its number of
    // pictures. The end rows have no pictures and give -1 and 0.
    for (int row = 0; row < source.GetRowCount(); ++row) {
        rows.emplace_back(source.GetCellForRowInTableView(row).ReuseIdentifier, source.GetHeightForRowInTableView(row),
                          source.GetStartDataIndex(row), source.GetCellCountInRow(row));
    }
    EXPECT_EQ(rows, (decltype(rows){{"MusiumRow", 1280, -1, 0},
                                    {"FloorRow", 389, 5, 4},
                                    {"FloorRow", 548, 13, 1},
                                    {"BottomRow", 1280, -1, 0}}));
    // The row of the second floor starts at picture 5, so its cell 2, counted from 0, is picture
    // 7.
    EXPECT_EQ(source.GetCellData(0, 1, 2), Game().FindMap(7));
    // The top row takes index 0, so the second of the two floors is at 2. A floor that isn't in
    // the list gives -1.
    EXPECT_EQ(source.GetIndex(Game().FloorTable[3]), 2);
    EXPECT_EQ(source.GetIndex(Game().FloorTable[0]), -1);
}

} // namespace
} // namespace Kelmo
