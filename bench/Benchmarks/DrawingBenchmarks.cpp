/*
 * Times the drawing of a crowded board, as a whole frame of the engine and as software rasterising
 * alone. A step of the scene moves one object and runs a frame, which leaves a draw list in the
 * display. DrawFrames times such steps, while the software benchmarks take the list from the
 * display and give it to a rasteriser.
 */
#include "Allocations.h"
#include "Desktop/Display/Rasteriser.h"
#include "Engine/Render/Damage.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "Support/Sandbox.h"

namespace Kelmo {
namespace {

constexpr int BOARD_CELLS = 36;
constexpr int VIEW_CELLS = 12;
constexpr float CELL = 52;

/// About 8,000 active objects, of which a mask lets some 600 sprites show, and one sprite that never rests.
class CrowdedScene : public Sandbox {
public:
    CrowdedScene() {
        SceneObject& window = SceneObject::Create("Window");
        window.SetSize(Vec2(VIEW_CELLS * CELL));
        window.AddComponent<SpriteMask>();
        board = window.CreateChild("Board");
        board->SetLocalPosition(-window.Size() / 2.0f);
        // Two layers of 36 * 36 cells with two tiles each make 5,184 sprites. A view of 12 x 12
        // cells has room for 12 * 12 * 2 * 2 = 576 of them.
        for (int layer = 0; layer < 2; ++layer) {
            for (int i = 0; i < BOARD_CELLS * BOARD_CELLS; ++i) {
                SceneObject& cell = board->CreateChild("Cell");
                cell.SetLocalPosition((Vec2(i % BOARD_CELLS, i / BOARD_CELLS) + 0.5f) * CELL);
                // The first layer has the orders 0 and 1. In the second, the first tile goes from
                // 400 in row 0 down to 330 in row 35, below the other tile's 501.
                AddTile(cell, layer * (400 - 2 * (i / BOARD_CELLS)));
                AddTile(cell, layer * 500 + 1);
            }
        }
        mover = AddTile(window, 1000);
        window.AddComponent<Text>().SetText("A line of text, as a display above the board would have");
        // The direction flips before each move, so these steps go by -3 and then by 3, and the
        // mover ends where it began.
        Step(*mover);
        Step(*mover);
    }

    /// Moves an object to and fro, and runs a frame.
    void Step(SceneObject& object) {
        direction = -direction;
        object.SetLocalPosition(object.LocalPosition() + direction);
        RunFrames();
    }

    Ref<SceneObject> board;
    Ref<SceneObject> mover;

private:
    SceneObject& AddTile(SceneObject& parent, int order) const {
        auto& renderer = parent.CreateChild("Tile").AddComponent<SpriteRenderer>();
        renderer.sprite = tile;
        renderer.sortingOrder = order;
        renderer.maskInteraction = MaskInteraction::VisibleInsideMask;
        return renderer.Object();
    }

    SpritePtr tile = Sprite::FromSvg(R"(<svg viewBox="0 0 52 52"><rect width="52" height="52" rx="8"/></svg>)");
    float direction = 3;
};

// The member pointer picks what moves: one sprite, or the board with the thousands of tiles below
// it.
void DrawFrames(benchmark::State& state, Ref<SceneObject> CrowdedScene::* moving) {
    CrowdedScene scene;
    for (int i = 0; i < 4; ++i) {
        scene.Step(*(scene.*moving));
    }
    {
        // The counter has a block of its own, so that neither the four steps before it nor the
        // reports after it are counted.
        const AllocationCounter allocations(state);
        for ([[maybe_unused]] auto iteration : state) {
            scene.Step(*(scene.*moving));
        }
    }
    state.counters["quads"] = static_cast<double>(scene.host.display->LastList().quads.size());
    state.counters["draw calls"] = scene.host.display->DrawCalls();
}

void RasteriseInSoftware(benchmark::State& state) {
    const CrowdedScene scene;
    Rasteriser rasteriser;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(rasteriser.Draw(scene.host.display->LastList()).pixels.data());
    }
}

/// The same frame, drawn where one sprite moved over the frame before, as the window does without a GPU.
void RasteriseChangeInSoftware(benchmark::State& state) {
    CrowdedScene scene;
    Rasteriser rasteriser;
    DamageFinder finder;
    DrawList before = scene.host.display->LastList();
    // One full drawing gives the rasteriser the picture that the loop then changes only where
    // there is damage.
    rasteriser.Draw(before);
    float damagedShare = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The scene's frame and the copying of its list stay outside the time, which covers
        // finding the damage and drawing it.
        state.PauseTiming();
        scene.Step(*scene.mover);
        state.ResumeTiming();
        const DrawList& after = scene.host.display->LastList();
        const Damage& damage = finder.Find(before, after);
        benchmark::DoNotOptimize(rasteriser.Draw(after, damage).pixels.data());
        state.PauseTiming();
        // Starts again in each iteration, so the counter tells the share of the last one. A
        // rectangle of half the width and half the height adds 0.25.
        damagedShare = 0;
        for (const Rect& rect : damage.rects) {
            damagedShare += rect.Area() / Rect{{0, 0}, after.size}.Area();
        }
        before = after;
        state.ResumeTiming();
    }
    state.counters["damaged share"] = damagedShare;
}

BENCHMARK_CAPTURE(DrawFrames, , &CrowdedScene::mover)->Name("Draw/Crowd")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFrames, , &CrowdedScene::board)->Name("Draw/CrowdPanning")->Unit(benchmark::kMicrosecond);
BENCHMARK(RasteriseInSoftware)->Name("Draw/CrowdInSoftware")->Unit(benchmark::kMicrosecond);
BENCHMARK(RasteriseChangeInSoftware)->Name("Draw/CrowdChangeInSoftware")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Kelmo
