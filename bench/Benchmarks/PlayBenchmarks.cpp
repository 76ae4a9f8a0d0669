/*
 * Times three moments of play on a nearly finished picture: a frame with a piece in hand, the
 * opening of the play screen, and the putting of a piece. NearlyFinishedGame prepares the saves
 * before it launches, and Lift brings a piece over its answer. Open and Put time single frames and
 * report them through SetIterationTime, so whatever runs between those frames stays out of the
 * result.
 */
#include "Allocations.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Play/Player/Playthrough.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/UI/Museum/StageController.h"

#include <benchmark/benchmark.h>

namespace Kelmo {
namespace {

/// The play screen on a square picture of that side, with every piece put but two, which wait in the picker.
class NearlyFinishedGame : public Playthrough {
public:
    // The tables must hold a square map of that side with at least one grade, of which the last is
    // taken.
    explicit NearlyFinishedGame(int side) {
        GiveProgress(0);
        EditSaves([side] {
            const auto map = GameService::Instance().MapTable.Find(
                [side](const MapValue& candidate) { return candidate.Size.AsVector() == Vec2Int{side}; });
            const StageModelPtr game =
                StageService::Create(map->No.AsInt(), (*std::prev(map->GradeList.end()))->AsInt(), 2);
            for (const auto& piece : game->PlayingStageEntity->PieceList) {
                piece->IsLock.SetAsBool(false);
            }
            StageService::SetCurrent(*game);
        });
        Launch();
    }

    static GameManager& Screen() { return UIFlow::Instance().GetUI<GameManager>(); }

    /// Takes hold of a piece, and gives the place on the screen where the finger holds it over its answer.
    Vec2 Lift(const PieceModel& piece) {
        // Worked out from where the first pixel is now, so the same piece can be lifted again
        // after it has been put.
        const Vec2 grip = Camera::WorldToScreen(piece.PixelList[0]->Controller->WorldPosition());
        const Vec2 corner = Screen().board->Object().WorldPosition() +
                            BoardController::GetPositionAt(piece.AnswerCoordinate().AsVector());
        // The offset is added in world units, before the conversion to the screen. For a piece 104
        // wide it is (52, -20) from the corner.
        const Vec2 overAnswer = Camera::WorldToScreen(corner + Vec2{piece.Controller->Size().x / 2, -20});
        Finger(TouchPhase::Began, grip);
        Finger(TouchPhase::Moved, grip + Vec2{0, 30});
        Finger(TouchPhase::Moved, overAnswer);
        return overAnswer;
    }
};

// Gives seconds, as SetIterationTime takes them, whatever unit the report uses.
template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Frame(benchmark::State& state, int side) {
    NearlyFinishedGame game(side);
    const Vec2 center = game.Lift(*game.Screen().Stage()->PieceListInPicker()[0]);
    float angle = 0;
    const auto circle = [&] {
        // A full circle takes about 63 calls, as 2 * pi / 0.1 is 62.8. The finger is never
        // released, so the piece is not put.
        angle += 0.1f;
        game.Finger(TouchPhase::Moved, center + 100.0f * Vec2{std::cos(angle), std::sin(angle)});
    };
    // Until the timers of a game's first minutes have all run out.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        circle();
    }
    {
        const AllocationCounter allocations(state);
        for ([[maybe_unused]] auto iteration : state) {
            circle();
        }
    }
    state.counters["quads"] = static_cast<double>(game.host.display->LastList().quads.size());
    state.counters["draw calls"] = game.host.display->DrawCalls();
    state.counters["window areas"] = game.host.display->WindowAreas();
}

/// The frame in which the play screen is handed a big picture, and the one in which its pieces arrive.
void Open(benchmark::State& state, bool measuresPieces) {
    NearlyFinishedGame game(36);
    UIFlow& flow = UIFlow::Instance();
    for ([[maybe_unused]] auto iteration : state) {
        // Leaves the play screen, so that the timed Replace below has to open it again.
        flow.Replace<StageController>(OpenMode::Change, CloseMode::Disable);
        game.player.Idle();
        const auto stage = std::make_shared<StageModel>();
        stage->LoadMap(GameService::Instance().PlayingStage[0]);

        double seconds = SecondsOf([&] {
            flow.Replace<GameManager>(OpenMode::Change, CloseMode::Disable, stage);
            game.RunFrames();
        });
        // Each frame overwrites the time of the one before, so what remains is the frame that
        // enabled the pieces. If that is the third frame after the opening, the opening and the
        // first two are not reported.
        while (measuresPieces && !stage->IsEnabledPiece().AsBool()) {
            seconds = SecondsOf([&] { game.RunFrames(); });
        }
        state.SetIterationTime(seconds);
        game.player.Idle();
    }
}

/// The frame of the release and the frame of its save, together.
void Put(benchmark::State& state, bool waitsForDisk) {
    NearlyFinishedGame game(36);
    const PieceModelPtr piece = game.Screen().Stage()->PieceListInPicker()[0];
    bool hasSaved = false;
    game.files->waitsForDisk = waitsForDisk;
    game.files->failsWrite = [&](const Path&) {
        hasSaved = true;
        return false;
    };
    for ([[maybe_unused]] auto iteration : state) {
        const Vec2 overAnswer = game.Lift(*piece);
        const double put = SecondsOf([&] { game.Finger(TouchPhase::Ended, overAnswer); });
        double save = 0;
        // Reads the flag and resets it for the next iteration. If the release itself has already
        // written, save stays 0. If the fifth frame after it writes, the four before are left out.
        while (!std::exchange(hasSaved, false)) {
            save = SecondsOf([&] { game.RunFrames(); });
        }
        state.SetIterationTime(put + save);
    }
    // The hook refers to hasSaved, which is destroyed before game, so a write while the game shuts
    // down would reach a dead variable.
    game.files->failsWrite = nullptr;
}

constexpr auto UNIT = benchmark::kMicrosecond;
BENCHMARK_CAPTURE(Frame, , 12)->Name("Frame/Play12")->Unit(UNIT);
BENCHMARK_CAPTURE(Frame, , 36)->Name("Frame/Play36")->Unit(UNIT);
BENCHMARK_CAPTURE(Open, , false)->Name("Open/Play36")->UseManualTime()->Iterations(20)->Unit(UNIT);
BENCHMARK_CAPTURE(Open, , true)->Name("Open/Play36Pieces")->UseManualTime()->Iterations(20)->Unit(UNIT);
BENCHMARK_CAPTURE(Put, , false)->Name("Put/Play36")->UseManualTime()->Unit(UNIT);
BENCHMARK_CAPTURE(Put, , true)->Name("Put/Play36WithDisk")->UseManualTime()->Unit(UNIT);

} // namespace
} // namespace Kelmo
