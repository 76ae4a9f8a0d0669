/*
 * Follows a deal from start to finished picture. A random cut divides the board into pieces, and a
 * spiral from the centre of its first tile decides which of them go to the picker, while the rest
 * lie locked on the board. Tests that must predict or repeat a draw seed Random first. Others look
 * at which cells a piece covers, at the view over a big board, and at the gems, which are laid
 * under dealt pieces and become fewer as the player earns them.
 */
#include "Engine/Core/Random.h"
#include "Scripts/Data/Stage/Deal.h"
#include "Scripts/Data/Stage/SavedGameCheck.h"
#include "Scripts/Data/StageTest.h"

#include <set>

namespace Kelmo {
namespace {

using testing::ElementsAre;
using DealTest = StageTest;

// A map of 24 by 24 cells: four tiles of 12 by 12, or 576 / 4 = 144 pieces.
constexpr int BIG_MAP = 13;

TEST(Spiral, RunsFromTheCentreToTheCorner) {
    using Cells = std::vector<Vec2Int>;
    EXPECT_EQ(tonadoPattern(0), Cells{});
    // An even side has no middle cell, so the walk starts at one of the four around the centre.
    // Both walks end at 0,0.
    EXPECT_EQ(tonadoPattern(2), (Cells{{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    EXPECT_EQ(tonadoPattern(3), (Cells{{1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));
}

TEST_F(DealTest, ABigBoardIsTiledColumnByColumn) {
    const auto cut = PieceGroup::GetPieceGroup({24, 24}, 12);
    ASSERT_EQ(cut->PieceList.Count(), 144);
    // y runs faster than x. Each tile has 36 pieces, so pieces 0 to 35 lie in tile 0,0 and pieces
    // 36 to 71 in the one at 0,1.
    const std::array<Vec2Int, 4> tiles{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
    for (int index = 0; index < 144; ++index) {
        EXPECT_EQ(cut->PieceList[index]->Coordinate.AsVector() / 12, tiles.at(static_cast<size_t>(index / 36)));
    }

    // A board too small for one whole tile gets no pieces, while a tile side of 0 is an error.
    EXPECT_TRUE(PieceGroup::GetPieceGroup({10, 10}, 12)->PieceList.IsEmpty());
    EXPECT_EQ(PieceGroup::GetPieceGroup({12, 12}, 4)->PieceList.Count(), 36);
    EXPECT_THROW(PieceGroup::GetPieceGroup({8, 8}, 0), std::out_of_range);
}

TEST_F(DealTest, ACutTakesFourDrawsInOrder) {
    for (uint64_t seed = 0; seed < 16; ++seed) {
        Random::Seed(seed);
        // The draws must stay in the order that GetPieceGroup uses: row, mirror, flip, turn. The
        // flags have statements of their own because C++ doesn't fix the order in which arguments
        // are evaluated.
        const auto& source = Game().PieceGroupTable[Random::Range(0, Game().PieceGroupTable.Count())];
        const bool isReversed = Random::Range(0, 100) % 2 == 0;
        const bool isUpsideDown = Random::Range(0, 100) % 2 == 0;
        const auto expected = source->Transform(isReversed, isUpsideDown, Random::Range(0, 4));

        // The same seed replays the same four draws inside GetPieceGroup.
        Random::Seed(seed);
        EXPECT_EQ(PieceGroup::GetPieceGroup({12, 12}, 12)->PieceList.ToString(), expected->PieceList.ToString());
    }
}

TEST_F(DealTest, DealsThePiecesUnderTheSpiralAndLocksTheRest) {
    // 50 is more than the spiral can reach: it covers one tile of 36 pieces, so the deal stops at
    // 36.
    for (const int count : {1, 10, 36, 50}) {
        const StageModelPtr stage = Start(BIG_MAP, 4, count);
        const auto& pieces = stage->PlayingStageEntity->PieceList;
        std::set<std::shared_ptr<PieceEntity>> expected;
        for (const Vec2Int cell : tonadoPattern(12)) {
            // Several cells of the spiral can belong to one piece, which the set keeps once. The
            // limit is therefore a number of pieces, not of cells.
            if (std::ssize(expected) < count) {
                expected.insert(
                    pieces.Find([&](PieceEntity& piece) { return piece.GetPixelOnAnswer(cell.x, cell.y) != nullptr; }));
            }
        }

        EXPECT_EQ(stage->PlayingStageEntity->PickerCount.AsInt(), std::min(count, 36));
        for (const PieceModelPtr& piece : stage->PieceList) {
            const bool isDealt = expected.contains(piece->Entity);
            EXPECT_EQ(stage->PieceListInPicker().Contains(piece), isDealt);
            EXPECT_EQ(stage->PieceListOnBoard().Contains(piece), !isDealt);
            EXPECT_EQ(piece->IsLock().AsBool(), !isDealt);
        }
    }
    // A count of -1 deals the whole board, beyond the spiral's tile.
    EXPECT_EQ(Start(BIG_MAP, 4, -1)->PieceListInPicker().Count(), 144);
}

TEST_F(DealTest, EveryPictureAtEveryGradeCanBeCompleted) {
    constexpr int SEEDS_PER_GRADE = 4;
    uint64_t seed = 0;
    for (const auto& map : Game().MapTable) {
        const TexturePtr picture = Texture::Load(map->ResourcePath());
        for (int game = 0; game < SEEDS_PER_GRADE * map->GradeList.Count(); ++game) {
            // Four games in a row share a grade: with three grades, games 0 to 3 use the first and
            // games 4 to 7 the second. The seed runs on over all maps, so the trace is enough to
            // repeat a single game.
            const GradeValue& grade = Required(map->GetGradeValue(game / SEEDS_PER_GRADE));
            SCOPED_TRACE(fmt::format("{} at grade {}, seed {}", map->ResourcePath(), grade.Grade.AsInt(), ++seed));
            Random::Seed(seed);
            const auto stage = std::make_shared<StageModel>();
            stage->LoadMap(map->No.AsInt(), grade.Grade.AsInt(), grade.PieceCountOnBoard.AsInt());
            Put(*Open(stage), stage->PlayingStageEntity->PickerCount.AsInt());

            ASSERT_TRUE(IsPlayable(*stage->PlayingStageEntity));
            ASSERT_TRUE(stage->PieceListInPicker().IsEmpty());
            ASSERT_TRUE(stage->PlayingStageEntity->IsPerfect());
            for (const PieceModelPtr& piece : stage->PieceList) {
                for (const auto& pixel : piece->PixelList) {
                    // A pixel's coordinate is relative to its piece, so the sum is the cell on the
                    // board and in the picture.
                    const Vec2Int cell = piece->Coordinate().AsVector() + pixel->Coordinate().AsVector();
                    ASSERT_EQ(pixel->Color.AsColor(), picture->GetPixel(cell.x, cell.y));
                }
            }
        }
    }
}

TEST_F(DealTest, APieceCoversCellsOnlyOnTheBoard) {
    const AnswerPieceEntity bar(2);
    const PieceModel lying(bar);
    const PieceModel other(bar);
    ASSERT_EQ(lying.Size(), Vec2Int(4, 1));
    lying.Coordinate().SetAsVector({3, 5});
    // The piece has coordinates but isn't placed on the board yet, so it blocks nothing, not even
    // its own cells.
    EXPECT_FALSE(lying.IsOverlapPiece(other, {3, 5}));

    lying.Place().SetAsEnum(PlaceOfPiece::Board);
    // The bar covers x = 3 to 6 in row 5. Another bar at 0 reaches cell 3 and overlaps, while one
    // at 7 starts just past the end.
    EXPECT_EQ(lying.GetPixelOnBoard(6, 5), lying.PixelList[3]);
    EXPECT_TRUE(lying.IsOverlapPiece(other, {0, 5}));
    EXPECT_FALSE(lying.IsOverlapPiece(other, {7, 5}));

    // In y the step from 0 to 1 falls between 25 and 27; in x, -30 still belongs to 0 and -80 to
    // -1.
    EXPECT_EQ(PieceModel::CoordinateAt({-30, 27}), Vec2Int(0, 1));
    EXPECT_EQ(PieceModel::CoordinateAt({-80, 25}), Vec2Int(-1, 0));
}

TEST_F(DealTest, APieceIsInViewOnlyWhenAllOfItIs) {
    const StageModelPtr stage = Start(BIG_MAP, 4, 0);
    const PieceModel bar{AnswerPieceEntity(2)};
    // The view now spans x = 4 to 15 and y = 8 to 19. A bar of four cells fits as far right as x =
    // 12, and each outside position is one cell too far on a different side.
    stage->ViewCoordinate().SetAsVector({4, 8});
    EXPECT_TRUE(stage->IsInView(bar, {4, 8}));
    EXPECT_TRUE(stage->IsInView(bar, {12, 19}));
    for (const Vec2Int outside : {Vec2Int{3, 8}, Vec2Int{4, 7}, Vec2Int{13, 19}, Vec2Int{12, 20}}) {
        EXPECT_FALSE(stage->IsInView(bar, outside));
    }
    EXPECT_EQ(stage->GetBackPixelModel({24, 0}), nullptr);
    EXPECT_TRUE(stage->IsBigMap());
    EXPECT_FALSE(Start()->IsBigMap());
}

/// The gems that lie under the picker's pieces, and those that lie anywhere.
std::array<int, 2> CountGems(StageModel& stage) {
    std::array<int, 2> counts{};
    for (const PieceModelPtr& piece : stage.PieceListInPicker()) {
        // Uses the cells where the piece belongs in the finished picture, since a piece in the
        // picker covers none on the board.
        for (const Vec2Int cell : piece->Entity->AnswerCells()) {
            counts[0] += stage.GetBackPixelModel(cell)->Value.IsInGem.AsInt();
        }
    }
    for (const auto& pixel : stage.BackPixelList()) {
        counts[1] += pixel->Value.IsInGem.AsInt();
    }
    return counts;
}

TEST_F(DealTest, GemsLieUnderDealtPiecesUntilTheGradeIsCleared) {
    Game().FindGrade(1)->Reward.SetAsInt(6);
    const StageModelPtr fresh = Start();
    EXPECT_THAT(CountGems(*fresh), ElementsAre(6, 6));

    // Two of the six gems are already earned, so a resumed game lays out the other four.
    fresh->PlayingStageEntity->EarnedGem.SetAsInt(2);
    const auto resumed = std::make_shared<StageModel>();
    resumed->LoadMap(fresh->PlayingStageEntity);
    EXPECT_THAT(CountGems(*Open(resumed)), ElementsAre(4, 4));

    // A single dealt piece has four cells, so it hides four of the six gems. The two without a
    // place are booked as earned.
    const StageModelPtr cramped = Start(1, 1, 1);
    EXPECT_THAT(CountGems(*cramped), ElementsAre(4, 4));
    EXPECT_EQ(cramped->PlayingStageEntity->EarnedGem.AsInt(), 2);

    // Once the grade is cleared, a new game of it has no gems.
    Clear(1, 1);
    EXPECT_THAT(CountGems(*Start()), ElementsAre(0, 0));
}

} // namespace
} // namespace Kelmo
