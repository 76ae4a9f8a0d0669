// The animations of BoardController.

#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Game/Controllers/BackPixelController.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"

namespace Kelmo {
namespace {

constexpr float SWEEP_DELAY = 0.84f;
constexpr float SWEEP_STEP_TIME = 0.05f;

constexpr float BACKGROUND_OUT_TIME = 0.3f;
constexpr float ART_IN_TIME = 0.5f;
constexpr float PIECES_OUT_TIME = 1;
constexpr int PIECES_HIDDEN_AT_ONCE = 5;
constexpr float FIT_TIME = 1;

/// Moves the window along one axis, a cell at a time, to the far edge and back.
Tween& SweepAlong(int axis, const std::shared_ptr<IBoardModel>& model) {
    // The number of cells the window can travel: a side of 20 with a view of 16 leaves 4. It must
    // be positive, which PlayColorTween sees to by its size check.
    const int reach = model->Size().AsVector()[axis] - model->ViewSize();
    const auto leg = [&](int from, int direction) -> Tween& {
        return ZefTween::Interval(SWEEP_STEP_TIME, reach).SubscribeRepeat([=](Tween&, int step) {
            // Read anew at each step, so that only this axis changes and the other keeps its
            // current value.
            Vec2Int cell = model->ViewCoordinate().AsVector();
            cell[axis] = from + direction * step;
            model->ViewCoordinate().SetAsVector(cell);
        });
    };
    // The way out counts from cell 0, wherever the window stood before, and the way back counts
    // down from the far edge.
    return ZefTween::Sequance().AddChild(ZefTween::Delay(SWEEP_DELAY)).AddChild(leg(0, 1)).AddChild(leg(reach, -1));
}

void HidePieces(const ListContainer<PieceModel>& pieces, int first) {
    // Both ends are clamped, because a block may reach past either end of the list. With 12 pieces
    // and a first of -3 the loop stops before -3 + 5 = 2, so pieces 0 and 1 are hidden.
    for (int i = std::max(first, 0); i < std::min(first + PIECES_HIDDEN_AT_ONCE, pieces.Count()); ++i) {
        pieces[i]->Controller->Object().SetActive(false);
    }
}

} // namespace

Tween& BoardController::PlayColorTween(bool /*isOnColorMode*/) {
    Tween& sweep = ZefTween::Spawn();
    for (const int axis : {0, 1}) {
        // An axis along which the picture fits the window has nothing to sweep. If that holds for
        // both, the tween is played without children.
        if (Size()[axis] > WINDOW_SIDE) {
            sweep.AddChild(SweepAlong(axis, model));
        }
    }
    return sweep.Play();
}

void BoardController::PlayBackgroundToArtTween(Action<> callback) {
    const auto reveal = [this, callback] { RevealArt(callback); };
    // The art is loaded only after the background has faded out, so the change of sprite is not
    // seen. The fitting below starts together with the fade and does not wait for it.
    ZefTween::Alpha(background, 0, BACKGROUND_OUT_TIME).SubscribeComplete({this, reveal});
    FitIntoWindow();
}

void BoardController::RevealArt(Action<> callback) {
    for (const auto& view : backPixelControllerList) {
        view->Object().SetActive(false);
    }
    background->sprite = Sprite::Load(model->ResourcePath());
    ZefTween::Alpha(background, 1, ART_IN_TIME);

    // The extra round takes the remainder: 12 pieces make 12 / 5 + 1 = 3 rounds. It also keeps the
    // count at 1 for an empty board, where the division below would otherwise be by zero.
    const int rounds = PieceCount() / PIECES_HIDDEN_AT_ONCE + 1;
    const auto hideNext = [this](Tween&, int round) {
        // Blocks are counted back from the end of the list, so the last pieces in it disappear
        // first.
        HidePieces(model->PieceListOnBoard(), PieceCount() - PIECES_HIDDEN_AT_ONCE * round);
    };
    ZefTween::Interval(PIECES_OUT_TIME / static_cast<float>(rounds), rounds)
        .SubscribeRepeat({this, hideNext})
        .SubscribeComplete(std::move(callback));
}

void BoardController::FitIntoWindow() {
    const Vec2 room = enabledTouchLayer->Size() / Object().Size();
    // The smaller factor keeps the proportions. A window of 160 by 160 and a picture of 200 by 100
    // give 0.8 and 1.6, so the picture becomes 160 by 80 and its corner moves to (-80, -40), which
    // centres it.
    const float scale = std::min(room.x, room.y);
    const Vec2 fitted = Object().Size() * scale;
    // The tween resizes the window alone, so the background copies its size on each update.
    const auto resizeArt = [this] { background->size = enabledTouchLayer->Size(); };
    ZefTween::Size(enabledTouchLayer, fitted, FIT_TIME).SubscribeUpdate({this, resizeArt});
    ZefTween::Scale(Object(), Vec2{scale}, FIT_TIME);
    ZefTween::MoveLocal(Object(), -fitted / 2.0f, FIT_TIME);
}

} // namespace Kelmo
