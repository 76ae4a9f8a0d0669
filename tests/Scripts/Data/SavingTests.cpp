/*
 * Plays a game on the stage model, saves or pauses it, restarts the application and compares what
 * comes back with the text taken before. The game in play is a row of Game().PlayingStage, while a
 * paused game has a table and an image named by its map number, which LoadSave needs. Pausing
 * moves the game from the first place to the second, so the tests look at both. The later tests
 * make a write fail or spoil the tables, and expect either no change or the removal of the game.
 */
#include "Scripts/Data/StageTest.h"

namespace Kelmo {
namespace {

using SavingTest = StageTest;

TEST_F(SavingTest, TheCurrentGameSurvivesARestartWithALiftedPieceBackInThePicker) {
    StageModelPtr stage = Start();
    Put(*stage, 3);
    // Taken before the lift, so the last comparison holds only if the piece saved in the Sky is
    // loaded as one in the Picker.
    const std::string saved = stage->PlayingStageEntity->ToString();
    stage->PieceListInPicker()[0]->Place().SetAsEnum(PlaceOfPiece::Sky);
    Game().PlayingStage.Save();
    Restart();

    stage = std::make_shared<StageModel>();
    stage->LoadMap(Game().PlayingStage[0]);
    // Of the 10 pieces dealt, 3 were put on the board, and the lifted one counts among the 7 left.
    EXPECT_EQ(Open(stage)->PieceListInPicker().Count(), 7);
    EXPECT_EQ(stage->PlayingStageEntity->ToString(), saved);
}

TEST_F(SavingTest, APausedGameComesBackAndItsImageIsGreyWhereNothingLies) {
    StageModelPtr stage = Start(2);
    Put(*stage, 3);
    const std::string saved = stage->PlayingStageEntity->ToString();
    ASSERT_TRUE(Pause(*stage));
    Restart();

    EXPECT_TRUE(Game().PlayingStage.IsEmpty());
    EXPECT_TRUE(Map(2).Entity().HasSavedFile());
    stage = std::make_shared<StageModel>();
    ASSERT_TRUE(stage->LoadSave(2));
    EXPECT_EQ(Open(stage)->PlayingStageEntity->ToString(), saved);

    const Path imageFile = dataFolder.Get() / "saving2.png";
    const TexturePtr image = Texture::FromPng(files->Read(imageFile));
    ASSERT_EQ(image->Size(), Vec2Int(12, 12));
    for (const PieceModelPtr& piece : stage->PieceList) {
        for (const Vec2Int cell : piece->Entity->AnswerCells()) {
            // The image has one pixel per cell. A piece on the board keeps its colour there, and
            // one still in the picker shows its luminance in all three channels. Both sides are
            // compared as bytes, which is how the image stores them.
            const Color color = stage->GetBackPixelModel(cell)->Color.AsColor();
            const Color grey{color.Luminance(), color.Luminance(), color.Luminance()};
            EXPECT_EQ(Color32::From(image->GetPixel(cell.x, cell.y)), Color32::From(piece->IsInBoard() ? color : grey));
        }
    }

    stage->UpdateClearGrade();
    EXPECT_FALSE(Map(2).Entity().HasSaving.AsBool());
    EXPECT_FALSE(files->Exists(imageFile));
}

TEST_F(SavingTest, APauseThatCannotWriteAFileFailsAndChangesNothing) {
    for (const bool hadSaving : {false, true}) {
        for (const char* name :
             {"saving1.png", "zdb_SavingPlayingStage_1", "zdb_StageIdentity", "zdb_SavingPlayingStage"}) {
            SCOPED_TRACE(name);
            Map(1).Entity().HasSaving.SetAsBool(hadSaving);
            Game().StageTable.Save();
            const StageModelPtr stage = Start();
            // The copy in saved is made here, before the pause is tried. The same check then runs
            // on the game in memory and, after the restart, on what was stored.
            const auto expectUnchanged = [&, saved = stage->PlayingStageEntity->PieceList.ToString()] {
                ASSERT_EQ(Game().PlayingStage.Count(), 1);
                EXPECT_EQ(Game().PlayingStage[0]->PieceList.ToString(), saved);
                EXPECT_EQ(Map(1).Entity().HasSaving.AsBool(), hadSaving);
            };

            files->failsWrite = [&](const Path& file) { return file.filename() == name; };
            EXPECT_FALSE(Pause(*stage));
            files->failsWrite = nullptr;
            expectUnchanged();
            Restart();
            expectUnchanged();
        }
    }
}

TEST_F(SavingTest, ADroppedGameStaysDropped) {
    const StageModelPtr stage = Start();
    ASSERT_TRUE(Pause(*stage));
    StageService::SetCurrent(*stage);
    stage->UnsaveStage();
    Restart();

    EXPECT_FALSE(Map(1).Entity().HasSavedFile());
    EXPECT_TRUE(Game().PlayingStage.IsEmpty());
}

PieceEntity& FirstPiece(PlayingStageEntity& game, PlaceOfPiece place) {
    return *game.PieceList.Find([&](const PieceEntity& piece) { return piece.Place.AsEnum() == place; });
}

void LayDealtPiece(PlayingStageEntity& game, Vec2Int cell) {
    PieceEntity& piece = FirstPiece(game, PlaceOfPiece::Picker);
    piece.Coordinate.SetAsVector(cell);
    piece.Place.SetAsEnum(PlaceOfPiece::Board);
}

// The fault is a part of the message that the damage must cause. As apply is a plain function
// pointer, the lambdas cannot capture anything.
struct Damage {
    const char* fault;
    void (*apply)(PlayingStageEntity&);
};

// INT_MAX overflows an int as soon as something positive is added, so those rows also try the
// arithmetic of the range checks. Adding the first piece again claims its answer cells twice.
const Damage DAMAGES[] = {
    {"the picture is unknown", [](auto& game) { game.MapNo.SetAsInt(9999); }},
    {"the grade is unknown", [](auto& game) { game.Grade.SetAsInt(99); }},
    {"the view lies off", [](auto& game) { game.ViewCoordinate.SetX(1); }},
    {"unknown shape", [](auto& game) { game.PieceList[0]->PieceValueNo.SetAsInt(20); }},
    {"unknown shape", [](auto& game) { game.PieceList[0]->PixelList[0]->Coordinate.SetX(INT_MAX); }},
    {"unknown place", [](auto& game) { game.PieceList[0]->Place.SetAsInt(7); }},
    {"do not cover", [](auto& game) { game.PieceList.RemoveAt(5); }},
    {"an answer lies off", [](auto& game) { game.PieceList[0]->AnswerCoordinate.SetY(INT_MAX); }},
    {"an answer lies off", [](auto& game) { game.PieceList.Add(game.PieceList[0]); }},
    {"a piece lies off", [](auto& game) { LayDealtPiece(game, {-1, 4}); }},
    {"a piece lies off", [](auto& game) { LayDealtPiece(game, {0, 0}); }},
};

TEST_F(SavingTest, AGameThatCannotBePlayedIsDroppedWhetherCurrentOrPaused) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.fault);
        const StageModelPtr stage = Start(1, 1, 2);
        ASSERT_TRUE(Pause(*stage));
        damage.apply(*stage->PlayingStageEntity);
        StageService::SetCurrent(*stage);
        // The damaged current game is copied over the paused one, so one damage tries both ways of
        // loading.
        files->Replace(FileStorageUtil::GetTablePath("SavingPlayingStage_1"),
                       files->Read(FileStorageUtil::GetTablePath("SavingPlayingStage")));
        // Some faults come twice in a row, and the message of the first round would satisfy
        // HasLogged in the second.
        log.clear();
        Restart();

        EXPECT_TRUE(Game().PlayingStage.IsEmpty());
        EXPECT_TRUE(HasLogged(damage.fault));
        EXPECT_FALSE(StageModel().LoadSave(1));
        Restart();
        EXPECT_FALSE(Map(1).Entity().HasSavedFile());
    }
}

TEST_F(SavingTest, AGameFileThatCannotBeReadIsDropped) {
    ASSERT_TRUE(Pause(*Start()));
    for (const char* table : {"SavingPlayingStage", "SavingPlayingStage_1"}) {
        // The text is well-formed JSON, so it is the content of the rows that has to be refused,
        // not the syntax.
        files->Replace(FileStorageUtil::GetTablePath(table), R"({"data":[{"MN":1},{"PL":[{"PE":"Nowhere"}]}]})");
    }
    Restart();

    EXPECT_TRUE(Game().PlayingStage.IsEmpty());
    EXPECT_FALSE(StageModel().LoadSave(1));
    EXPECT_FALSE(Map(1).Entity().HasSavedFile());
    EXPECT_FALSE(StageModel().LoadSave(2));
}

} // namespace
} // namespace Kelmo
