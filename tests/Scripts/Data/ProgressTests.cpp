/*
 * Covers what a game leaves behind: perfect play, best grades and times, newly opened pictures,
 * play time and the totals of the museum. Clear records a finished game, while Start and Put play
 * one piece by piece. The clock is moved by hand, so the times are exact, and the totals are
 * counted after a restart from rows that were saved first.
 */
#include "Scripts/Data/StageTest.h"
#include "Support/FakeServices.h"

namespace Kelmo {
namespace {

using namespace std::chrono_literals;
using ProgressTest = StageTest;

TEST_F(ProgressTest, AWastedMoveEndsThePerfectUntilItIsRestored) {
    const StageModelPtr stage = Start();
    Put(*stage, 3);
    EXPECT_TRUE(stage->IsPerfectOnPlying());
    // One move that places no piece is enough to end the perfect.
    stage->MoveCount().AddInt(1);
    EXPECT_FALSE(stage->IsPerfectOnPlying());

    stage->SetPerfectForced();
    Put(*stage, 7);
    EXPECT_TRUE(stage->PlayingStageEntity->IsPerfect());
}

TEST_F(ProgressTest, WingsAndRecordsFollowTheBestGrade) {
    struct Step {
        int grade;
        bool isPerfect;
        int seconds;
        int best;
        bool hasWings;
        int record;
        bool earnsMedal;
    };
    const StageEntity& progress = Map(1).Entity();
    // The steps build on each other. Grade 3 without a perfect takes away the wings won at grade
    // 2, since wings belong to the best grade. The perfect at grade 1 changes neither, but
    // completes the three grades and earns the medal. A perfect at grade 3 brings the wings back
    // and a later plain game keeps them. In these steps the time is recorded at grade 3 alone,
    // where 95 doesn't replace 90 but 80 does.
    for (const Step& step : {
             Step{2, true, 10, 2, true, 0, false},
             Step{2, false, 10, 2, true, 0, false},
             Step{3, false, 90, 3, false, 90, false},
             Step{1, true, 5, 3, false, 90, true},
             Step{3, true, 95, 3, true, 90, false},
             Step{3, false, 80, 3, true, 80, false},
         }) {
        Clear(1, step.grade, step.isPerfect, step.seconds);
        SCOPED_TRACE(progress.ToString());
        EXPECT_EQ(progress.ClearGradeMax.AsInt(), step.best);
        EXPECT_EQ(progress.IsPerfect.AsBool(), step.hasWings);
        EXPECT_EQ(progress.TimeRecord.AsInt(), step.record);
        EXPECT_EQ(progress.IsFirstCompleteLevel, step.earnsMedal);
        EXPECT_EQ(progress.IsPerfectOnLastGame, step.isPerfect);
    }
    EXPECT_EQ(progress.ToString(), R"({"MN":1,"CG":3,"IP":true,"SV":false,"TC":80,"GL":7,"IO":false})");
    // Counts different grades: grade 3 was cleared three times and grade 2 twice.
    EXPECT_EQ(progress.CompleteCount(), 3);
}

TEST_F(ProgressTest, OnlyAFirstClearOpensTheNextPicture) {
    Clear(1, 1);
    EXPECT_TRUE(Map(2).Entity().IsOpend.AsBool());
    EXPECT_TRUE(Map(2).Entity().IsFirstOpen);

    // Closed by hand, so that a second opening would show. Clearing picture 1 again, even at a new
    // grade, must leave it closed.
    Map(2).Entity().IsOpend.SetAsBool(false);
    Clear(1, 2);
    EXPECT_FALSE(Map(2).Entity().IsOpend.AsBool());

    for (const int mapNo : {2, 3, 4}) {
        EXPECT_EQ(Map(1).GetFloor()->GetNextMapNo(), mapNo);
        Clear(mapNo, 1);
    }
    EXPECT_TRUE(Map(1).GetFloor()->IsCompleted());
    // Completing the floor doesn't by itself open the first picture of the next one.
    EXPECT_FALSE(Map(5).Entity().IsOpend.AsBool());
}

TEST_F(ProgressTest, AGradeThatIsNotOnOfferIsReportedAndCountsAsTheFirst) {
    const auto& cloud = Install<FakeEngineCloud>(&Services::cloud);
    // Picture 2 is small and offers grades 1 to 3, so 5 is recorded as the first grade and
    // reported with its original number.
    Map(2).Entity().SetClear(5);
    EXPECT_EQ(Map(2).Entity().GradeClearList.AsInt(), 1);
    EXPECT_FALSE(Map(2).Entity().IsClearedGrade(5));
    EXPECT_EQ(cloud.DataOf("migration_error"), (EventData{{"Grade", 5}, {"MapNo", 2}}));
}

TEST_F(ProgressTest, PlayTimeSkipsLongBreaksAndAClockSetBack) {
    PlayingStageEntity game;
    game.StartTimeCheck();
    // A break counts for 60 seconds at most, so 300 s takes 7 to 67, and a clock set back adds
    // nothing. The 2 s that follow count in full, because each update starts again from the
    // current reading.
    for (const auto& [change, total] : {std::pair{7s, 7}, {300s, 67}, {-1000s, 67}, {2s, 69}}) {
        host.clock->start += change;
        game.UpdateTime();
        EXPECT_EQ(game.Time.AsInt(), total);
    }
    host.clock->start += 20s;
    // 69 + 20, worked out without being stored. After 100 s more the break is 120 s long and
    // counts as 60, so the next value is 69 + 60 = 129 and not 89 + 60.
    EXPECT_EQ(game.GetCurrentTime(), 89);
    host.clock->start += 100s;
    EXPECT_EQ(game.GetCurrentTime(), 129);
}

TEST_F(ProgressTest, CountersTakeTheBestGradesAndKeepUnknownRows) {
    // Stars come from grade 3 and from grade 2 of the unknown picture 9999, 3 + 2 = 5, and the
    // crowns from grade 5. Grade 99 adds no mark but keeps its wings and counts as cleared; grade
    // 0 doesn't count.
    Game().StageTable.Emplace(1, 3, true, true);
    Game().StageTable.Emplace(2, 0, false, true);
    Game().StageTable.Emplace(13, 5, false, true);
    Game().StageTable.Emplace(3, 99, true, true);
    Game().StageTable.Emplace(9999, 2, false, true);
    Game().StageTable.Save();
    Restart();

    Game().UpdateMarkCount();
    EXPECT_EQ(Game().StarCount.AsInt(), 5);
    EXPECT_EQ(Game().CrownCount.AsInt(), 2);
    EXPECT_EQ(Game().WingCount.AsInt(), 2);
    EXPECT_EQ(Game().VisitorCount.AsInt(), 10);
    EXPECT_EQ(Game().CleardLevelCount.AsInt(), 4);
    EXPECT_EQ(Game().GetLastClearStage()->MapNo.AsInt(), 9999);
    // The last cleared row has no picture behind it, and the question must still get an answer.
    EXPECT_FALSE(Game().GetLastClearStage()->HasCheckMedal());
}

} // namespace
} // namespace Kelmo
