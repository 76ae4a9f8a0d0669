/*
 * Plays touches on a running puzzle and checks where pieces land, which moves count, and what the
 * picker, the minimap and the marks on a piece show. Most tests open a picture with chosen squares
 * waiting, then either drop a square or hold it over a cell. A held piece stays with the finger
 * until the test ends or cancels the touch. A drop also runs 0.3 seconds for the piece to settle,
 * so tests that end a touch themselves must allow that time before they read a resting state.
 */
#include "Engine/Scene/Time.h"
#include "Play/Tests/Puzzle/PuzzleTest.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/Game/Controllers/MinimapController.h"
#include "Scripts/Game/Controllers/PreviewPieceController.h"
#include "Scripts/Util/DimmedManager.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

// Larger than the window, so the window can be moved over it and pieces can lie outside.
constexpr int BIG_PICTURE = 85;
constexpr int BIG_GRADE = 6;
/// In cells of the board.
constexpr Vec2 OVER_THE_PICKER{5, -6};

using DraggingTest = PuzzleTest;

TEST_F(DraggingTest, TheIntroIsOverBeforeAQuitWouldReportTheBlockerAsLeftOn) {
    // Pieces lie in the corners of the first window, and fly in from farthest.
    GiveProgress(0);
    GiveSquares(BIG_PICTURE, BIG_GRADE, HOLE);
    // Starts the game by hand, because the usual launch could run past the intro that is tested
    // here.
    Relaunch();
    StartGame(FirstScreen::Game);
    // Waits until the blocker is on, as otherwise the check below would pass before the intro had
    // begun.
    RunUntil([] { return Sight::ScreenName() == "GameManager" && DimmedManager::Instance().IsEnabled(); }, "the intro");
    RunFrames(DimmedManager::LONGEST_BLOCK_FRAMES);
    EXPECT_FALSE(DimmedManager::Instance().IsEnabled());
    EXPECT_TRUE(Game().IsLoaded());
}

// The hole spans cells 4 to 7 both ways and the rest is locked. From {6, 3} both {6, 4} and the
// diagonal {5, 4} would fit, and from {3, 6} both {4, 6} and {4, 5}, so these cases fix the order
// of the search. From {7, 7} a step left or down still hits locked squares, which leaves {6, 6}.
TEST_F(DraggingTest, ADroppedPieceTakesItsAnswerOrTheFirstFreeCellNearby) {
    struct Case {
        const char* what;
        Vec2 drop;
        std::optional<Vec2Int> lands;
        bool soundsWrong = false;
    };
    Open(1, 1, HOLE);
    PieceModel& piece = Square({4, 4});
    for (const auto& [what, drop, lands, soundsWrong] : std::vector<Case>{
             {"less than a cell from its answer", {4.95f, 4}, {{4, 4}}},
             {"a cell from its answer", {5.05f, 4}, {{5, 4}}},
             {"up comes before the diagonals", {6, 3}, {{6, 4}}},
             {"right comes before the diagonals", {3, 6}, {{4, 6}}},
             {"only a diagonal is free", {7, 7}, {{6, 6}}},
             {"no room", {0, 0}, {}, true},
             {"back over the picker", OVER_THE_PICKER, {}},
         }) {
        SCOPED_TRACE(what);
        // Forgets the sounds of earlier drops, so that a wrong sound can only come from this case.
        host.audio->played.clear();
        Drop(piece, drop);
        EXPECT_EQ(CellOf(piece), lands);
        EXPECT_EQ(HasHeard("wrong"), soundsWrong);
        // Brings a landed piece back to the picker, so that each case starts with the whole hole
        // free. A piece that did not land is there already.
        if (lands) {
            Drop(piece, OVER_THE_PICKER);
        }
        EXPECT_EQ(Stage().PieceListInPicker().Count(), 4);
        EXPECT_EQ(Picker().GetPickerCount(), 4);
    }
}

TEST_F(DraggingTest, ThePieceHangsAboveTheFirstFingerOnlyWithItsOutlineBelow) {
    Open(1, 1, HOLE);
    PieceModel& piece = Square({4, 4});
    const SceneObject& outline = Game().board->preview->Object();
    Hold(piece, {2.25f, 7.75f});
    Finger(TouchPhase::Began, {300, 800}, 1);
    Finger(TouchPhase::Moved, {400, 900}, 1);
    Finger(TouchPhase::Ended, {400, 900}, 1);
    // The piece follows the finger exactly while the outline snaps to a cell. At 52 units a cell,
    // {2.25, 7.75} gives {117, 403}, and the nearest cell {2, 8} gives {104, 416}. The second
    // finger has changed neither.
    EXPECT_EQ(piece.Controller->Object().LocalPosition(), (Vec2{117, 403}));
    EXPECT_TRUE(outline.IsActive());
    EXPECT_EQ(outline.LocalPosition(), (Vec2{104, 416}));

    // The square would need column 12, and the window ends at column 11. Locked squares alone do
    // not hide the outline, as {2, 8} above shows.
    Finger(TouchPhase::Moved, FingerOver({11, 3}));
    EXPECT_FALSE(outline.IsActive());
}

TEST_F(DraggingTest, ABoardPieceWithoutRoomGoesBackForFreeAndALockedOneStays) {
    Open(1, 1, HOLE);
    PieceModel& piece = Square({4, 4});
    Drop(piece, {6, 6});
    // No cell near {0, 0} is free, so the piece returns to where it was lifted, not to the picker.
    Drop(piece, {0, 0});
    EXPECT_EQ(CellOf(piece), (Vec2Int{6, 6}));
    EXPECT_TRUE(piece.Controller->topper->IsLive());
    EXPECT_EQ(Picker().GetPickerCount(), 3);

    Drop(Square({0, 0}), {4, 4});
    EXPECT_EQ(CellOf(Square({0, 0})), (Vec2Int{0, 0}));
    EXPECT_FALSE(Square({0, 0}).Controller->topper->IsLive());
    // Counts the first drop alone: neither the failed shift nor the pull at the locked square is a
    // move.
    EXPECT_EQ(Moves(), 1);
}

TEST_F(DraggingTest, OnlyTheLenientRuleLetsTheLastPieceBeShiftedForFree) {
    for (const bool isStrict : {true, false}) {
        SetRemoteConfig(fmt::format(R"({{"is_strict_perfect_check": {}}})", isStrict));
        Open(1, 1, HOLE);
        Drop(Square({4, 4}), {6, 6});
        // The piece laid last is shifted to its answer. The lenient rule charges nothing and the
        // game stays perfect, while the strict one counts a second move.
        Drop(Square({4, 4}), {4, 4});
        EXPECT_EQ(Stage().IsPerfectOnPlying(), !isStrict);
        Drop(Square({6, 4}), {6, 4});
        // By now another piece was laid last, so this shift counts under both rules. That makes 4
        // moves when strict, and 3 when lenient.
        Drop(Square({4, 4}), {4, 6});
        EXPECT_EQ(Moves(), isStrict ? 4 : 3);
    }
}

TEST_F(DraggingTest, ATouchThatIsTakenAwaySendsThePieceBackAndCountsNoMove) {
    Open(1, 1, HOLE);
    // Leaves one square wrong on the board, so that the loop can lift one piece from the board and
    // one from the picker.
    Drop(Square({4, 4}), {6, 6});
    for (const bool losesFocus : {false, true}) {
        for (const Vec2Int answer : {Vec2Int{4, 4}, Vec2Int{6, 4}}) {
            PieceModel& piece = Square(answer);
            const Vec2 rest = MiddleOf(piece);
            // Holds the piece right over its answer, where a touch that ended as a normal drop
            // would land it and count a move.
            Hold(piece, Vec2(answer));
            if (losesFocus) {
                player.SetPaused(true);
                player.SetPaused(false);
            } else {
                Finger(TouchPhase::Canceled, FingerOver(Vec2(answer)));
            }
            RunSeconds(0.3);
            // A block that stayed on after the lost touch would keep the player from lifting
            // anything again.
            ASSERT_FALSE(Stage().IsControlBlock.AsBool()) << losesFocus << answer.x;
            EXPECT_EQ(MiddleOf(piece), rest);
            EXPECT_EQ(Moves(), 1);
        }
    }
    player.Solve();
    EXPECT_TRUE(Game().IsCleared());
}

TEST_F(DraggingTest, AFingerThatRestedOnAPieceLiftsNothingUnderAPopup) {
    Open(1, 1, HOLE);
    Drop(Square({4, 4}), {4, 4});
    for (const Vec2Int answer : {Vec2Int{4, 4}, Vec2Int{6, 4}}) {
        // The finger goes down without moving, so nothing is lifted before the popup opens.
        Finger(TouchPhase::Began, MiddleOf(Square(answer)));
        player.Back();
        player.WaitForScreen("PausePopup");
        Finger(TouchPhase::Moved, FingerOver({6, 5}));
        Finger(TouchPhase::Moved, FingerOver({6, 6}));
        // The cell {6, 6} is free, so a piece lifted under the popup could land here and raise the
        // count to 2.
        Finger(TouchPhase::Ended, FingerOver({6, 6}));
        EXPECT_EQ(Moves(), 1);
        player.Back();
        player.WaitForScreen("GameManager");
    }
}

TEST_F(DraggingTest, AFlatDragScrollsThePickerUnlessItIsAtThatEndOrTheFingerRises) {
    struct Case {
        const char* what;
        float scrolled;
        std::vector<Vec2> path;
        bool takes;
    };
    GiveProgress(0);
    GiveGame(1, 3, 0);
    Launch();
    const float end = Picker().ScrollableDistance();
    // Offsets are from the grip, in screen pixels. At 60 to the left, a rise of 50 still scrolls
    // and one of 51 lifts the piece. At either end a flat drag that has nothing left to scroll
    // lifts the piece too.
    for (const auto& [what, scrolled, path, takes] : std::vector<Case>{
             {"within the slack", 500, {{0, 10}}, false},
             {"flat", 500, {{-11, 5}, {-60, 50}}, false},
             {"steep", 500, {{-11, 8}}, true},
             {"flat, then rising", 500, {{-11, 5}, {-60, 51}}, true},
             {"right at the start", 0, {{20, 0}}, true},
             {"left at the end", end, {{-20, 0}}, true},
         }) {
        SCOPED_TRACE(what);
        // Stops what movement the last case left, which would otherwise shift the distance set
        // next.
        Picker().StopScrollMovement();
        Picker().SetScrollDistance(scrolled);
        RunFrames(2);
        const Vec2 grip = MiddleOf(*Picker().GetCell(Picker().GetVisibleIndexRange().first + 2)->Piece);
        Finger(TouchPhase::Began, grip);
        for (const Vec2 offset : path) {
            Finger(TouchPhase::Moved, grip + offset);
        }
        EXPECT_EQ(Stage().IsControlBlock.AsBool(), takes);
        // Scrolling is expected only when no piece was taken and the path has a second step. This
        // sets the flat drag apart from the one within the slack, which must do neither.
        EXPECT_EQ(std::abs(Picker().ScrollDistance() - scrolled) > 1, !takes && path.size() > 1);
        Finger(TouchPhase::Ended, grip + path.back());
        RunSeconds(0.3);
    }
}

TEST_F(DraggingTest, WrongPixelsAreMarkedUntilThePieceIsLifted) {
    for (const bool showsLetters : {false, true}) {
        Open(1, 1, HOLE);
        PrefsService::Instance().IsVisibleCharacterOnBlock->SetAsBool(showsLetters);
        PieceModel& piece = Square({4, 4});
        // One overlay serves for both the wrong mark and the letter, so the sprite tells which of
        // them a live overlay shows.
        const auto countOverlays = [&](bool isMark) {
            return std::ranges::count_if(piece.PixelList, [&](const auto& pixel) {
                const auto& overlay = pixel->Controller.template As<PixelController>()->wrongSprite;
                return overlay->IsLive() && (overlay->sprite == ResourceManager::Instance().WrongPixel) == isMark;
            });
        };
        Drop(piece, {6, 6});
        EXPECT_GT(countOverlays(true), 0);
        EXPECT_EQ(countOverlays(false), 0);
        Hold(piece, {4, 4});
        EXPECT_EQ(countOverlays(true), 0);
        // Lifting the piece replaces the marks with letters, if they are switched on, one for each
        // of the square's 4 pixels.
        EXPECT_EQ(countOverlays(false), showsLetters ? 4 : 0);
        Finger(TouchPhase::Ended, FingerOver({4, 4}));
        EXPECT_EQ(countOverlays(true) + countOverlays(false), 0);
    }
}

TEST_F(DraggingTest, AFullButWrongBoardDigsEveryGemIsSavedAndCanBeMended) {
    Open(1, 3, {{4, 4}, {6, 6}});
    // The two squares take each other's answers, which fills the board without solving it.
    Drop(Square({4, 4}), {6, 6});
    Drop(Square({6, 6}), {4, 4});
    EXPECT_FALSE(Game().IsCleared());

    Launch();
    EXPECT_EQ(CellOf(Square({4, 4})), (Vec2Int{6, 6}));
    EXPECT_EQ(Stage().PlayingStageEntity->EarnedGem.AsInt(), 6);
    EXPECT_EQ(Moves(), 2);
    player.Solve();
    EXPECT_TRUE(Game().IsCleared());
}

TEST_F(DraggingTest, AScrolledPickerThatTheWindowEmptiesHasNothingToScrollAndTakesAPieceBack) {
    Open(BIG_PICTURE, BIG_GRADE, {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}, {0, 10}, {2, 0}, {2, 2}, {2, 4}, {8, 0}});
    // From here the other nine squares, in columns 0 to 3, are out of the window, so the picker
    // offers only the one to be laid.
    Stage().ViewCoordinate().SetAsVector({8, 0});
    RunFrames();
    Drop(Square({8, 0}), {8, 0});
    Stage().ViewCoordinate().SetAsVector({0, 0});
    // Scrolls to the far end first, so that a distance is left over when the move to the right
    // empties the picker.
    Picker().SetScrollDistance(Picker().ScrollableDistance());
    player.Tap("ViewMoveRight");
    RunFrames(2);
    EXPECT_FALSE(Player::CanTap("ScrollLeft") || Player::CanTap("ScrollRight"));

    Hold(Square({8, 0}), OVER_THE_PICKER);
    // The piece returns to the first slot at the left, and not to where the old scroll distance
    // would have put it.
    EXPECT_EQ(Sight::ScreenRect(Picker().GetCell(0)->transform()).Center().x, 78);
}

TEST_F(DraggingTest, TheMinimapMovesTheWindowExceptDuringADrag) {
    Open(BIG_PICTURE, BIG_GRADE, {{4, 4}, {30, 30}, {32, 30}});
    const Image& image = *Game().minimap->minimapImage;
    const Rect map = Sight::ScreenRect(image.Object());
    // Slightly inside the corner, so that the touch still falls on the map.
    const Vec2 farCorner = map.max - 5.0f;

    Hold(Square({4, 4}), {4, 4});
    // A second finger taps the map while the first holds the piece, and the window must stay.
    Finger(TouchPhase::Began, farCorner, 1);
    Finger(TouchPhase::Ended, farCorner, 1);
    EXPECT_EQ(Stage().ViewCoordinate().AsVector(), (Vec2Int{0, 0}));
    // The cell is not solid on the minimap while its piece is in the air. Once the piece is laid,
    // it takes the picture's colour.
    EXPECT_LT(image.sprite->GetTexture()->GetPixel(4, 4).a, 1);
    Finger(TouchPhase::Ended, FingerOver({4, 4}));
    EXPECT_EQ(image.sprite->GetTexture()->GetPixel(4, 4), Stage().GetBackPixelModel({4, 4})->Color.AsColor());
    EXPECT_EQ(Picker().GetPickerCount(), 0);

    Tap(map.Center() + 1.0f);
    EXPECT_EQ(Stage().ViewCoordinate().AsVector(), (Vec2Int{12, 12}));
    Tap(farCorner);
    EXPECT_EQ(Stage().ViewCoordinate().AsVector(), (Vec2Int{24, 24}));
    // The window from {24, 24} contains the answers {30, 30} and {32, 30}.
    EXPECT_EQ(Picker().GetPickerCount(), 2);

    // A game resumed far from the first window has no longer an intro than any other.
    Drop(Square({30, 30}), {30, 30});
    Launch();
    EXPECT_EQ(Stage().ViewCoordinate().AsVector(), (Vec2Int{24, 24}));
    EXPECT_LT(Time::Current().time, 7);
}

} // namespace
} // namespace Kelmo
