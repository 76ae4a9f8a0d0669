#include "Engine/UI/Button.h"
#include "Play/Tests/Puzzle/PuzzleTest.h"
#include "Scenes/Play/Picker.h"
#include "Scripts/Data/Design/PieceGroup.h"

#include <set>

// Where the tray shows each shape, on a short screen and on a tall one.
namespace Kelmo {
namespace {

class Tray : public PuzzleTest, public testing::WithParamInterface<Vec2Int> {
protected:
    void SetUp() override { info.screenSize = GetParam(); }

    /// Saves a game of a small picture whose pieces all wait in the tray, standing as the cut has them.
    void GiveCut(int cutIndex) {
        EditSaves([&] {
            const PieceGroup& cut = *GameService::Instance().PieceGroupTable[cutIndex];
            const StageModelPtr game = StageService::Create(SMALL_PICTURE, 1, 0);
            auto& pieces = game->PlayingStageEntity->PieceList;
            pieces.Clear();
            for (const auto& piece : cut.PieceList) {
                pieces.Emplace(AnswerPieceEntity(piece->PieceValueNo.AsInt(), piece->Coordinate.AsVector()));
            }
            game->PlayingStageEntity->SetPerfectCount();
            StageService::SetCurrent(*game);
        });
    }

    /// Where a piece that the tray shows lies on the screen, and its cell.
    struct Sighting {
        int shape;
        Rect piece;
        Rect cell;
    };

    /// Scrolls the tray from end to end.
    std::vector<Sighting> WalkTray() {
        std::vector<Sighting> seen;
        for (float distance = 0;; distance += Object().Size().x / 2) {
            Picker().SetScrollDistance(std::min(distance, Picker().ScrollableDistance()));
            RunSeconds(0.1);
            for (const PieceModelPtr& piece : Stage().PieceListInPicker()) {
                if (piece->Controller && piece->Controller->Object().IsActive()) {
                    const SceneObject& view = piece->Controller->Object();
                    seen.push_back(
                        {piece->Value().No.AsInt(), Sight::ScreenRect(view), Sight::ScreenRect(*view.Parent())});
                }
            }
            if (distance >= Picker().ScrollableDistance()) {
                return seen;
            }
        }
    }

    static SceneObject& Object() { return Picker().Object(); }

    static constexpr int SMALL_PICTURE = 5;
    static constexpr size_t SHAPE_COUNT = 19;
};

INSTANTIATE_TEST_SUITE_P(Screens, Tray, testing::Values(Vec2Int{720, 1280}, Vec2Int{720, 1560}),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

TEST_P(Tray, HoldsEveryShapeUprightBetweenItsScrollRowAndItsTopEdge) {
    std::set<int> shapes;
    for (int cut = 0; shapes.size() < SHAPE_COUNT; ++cut) {
        GiveCut(cut);
        Launch();
        ASSERT_LT(cut + 1, GameService::Instance().PieceGroupTable.Count()) << "The cuts lack a shape";
        const float scrollRowTop = Sight::ScreenRect(Picker().scrollLeftButton->image->Object()).max.y;
        const Rect picker = Sight::ScreenRect(Object());
        for (const Sighting& seen : WalkTray()) {
            SCOPED_TRACE(fmt::format("shape {} of cut {}", seen.shape, cut));
            EXPECT_GE(seen.piece.min.y, scrollRowTop);
            EXPECT_LE(seen.piece.max.y, TRAY_HEIGHT);
            // The margin that makes a piece easy to take lies in the picker too.
            EXPECT_GE(seen.cell.min.y, picker.min.y);
            EXPECT_LE(seen.cell.max.y, picker.max.y);
            shapes.insert(seen.shape);
        }
    }
}

} // namespace
} // namespace Kelmo
