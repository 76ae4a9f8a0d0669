/*
 * Fills one global pool for each class of view and empties them again. A pool carries a callback
 * that moves its views under the board, so the board passed in must outlive the use of the pools.
 */
#include "Scripts/Game/Controllers/ViewPools.h"

#include "Scripts/Game/Controllers/BackPieceController.h"
#include "Scripts/Game/Controllers/BackPixelController.h"
#include "Scripts/Game/Controllers/BorderPixelController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PixelController.h"

namespace Kelmo {
namespace {

// The action is bound to the board's address. A view already under the board is skipped, so
// reusing it there costs no re-parenting.
template <class View>
Action<View&> MoveUnder(SceneObject& board) {
    return {&board, [](SceneObject& parent, View& view) {
                if (view.Object().Parent() != &parent) {
                    view.Object().SetParent(parent, Keep::Local);
                }
            }};
}

template <class View>
void CreatePool(std::string_view templatePath, SceneObject& board) {
    View::Puller() = TemplatePuller<View>(0, templatePath, MoveUnder<View>(board));
}

} // namespace

void CreateViewPools(SceneObject& board) {
    // Nearly all targets are laid on the board, so theirs is the one pool that moves its views as it hands them out.
    BackPixelController::Puller() =
        TemplatePuller<BackPixelController>(0, Prefabs::BACK_PIXEL, {}, MoveUnder<BackPixelController>(board));
    CreatePool<PixelController>(Prefabs::PIXEL, board);
    CreatePool<PieceController>(Prefabs::PIECE, board);
    CreatePool<BorderPixelController>(Prefabs::BORDER_PIXEL, board);
    CreatePool<BackPieceController>(Prefabs::BACK_PIECE, board);
}

// The pools are global and outlive the scene, so `GameManager::OnDestroy` calls this to keep a
// later game from being handed a view of a destroyed scene.
void ClearViewPools() {
    BackPixelController::Puller().Clear();
    PixelController::Puller().Clear();
    PieceController::Puller().Clear();
    BorderPixelController::Puller().Clear();
    BackPieceController::Puller().Clear();
}

} // namespace Kelmo
