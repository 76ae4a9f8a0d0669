/*
 * Checks that the running game agrees with itself, and throws at the first rule that is broken,
 * naming it and the current screen. CheckAlways tests what holds at any moment. CheckAtRest is for
 * a game that takes input again, since screens and pieces may be halfway through a move before
 * that. It reads the top of the stack without asking whether there is one, which is a rule that
 * CheckAlways tests.
 */
#include "Play/Player/Soundness.h"

#include "Engine/Core/TypeName.h"
#include "Engine/UI/Pointer/PointerRouter.h"
#include "Play/Player/Sight.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/UI/Home/HomeController.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Pictures/StageViewController.h"

#include <fmt/format.h>

#include <set>

namespace Kelmo::Soundness {
namespace {

// The arguments are worked out before the call, even when the rule holds. A condition that needs
// an earlier one must therefore join it with `&&`, as an earlier Require protects only the
// statements after it.
void Require(bool holds, std::string_view what) {
    if (!holds) {
        throw std::logic_error(fmt::format("On '{}' it does not hold that {}", Sight::ScreenName(), what));
    }
}

void CheckStack() {
    const std::vector<IUIFlowObject*> stack = UIFlow::Instance().Stack();
    Require(!stack.empty() && IsAnyOf<HomeController>(stack.front()), "the home screen is the base");
    // A set drops repeats: home, museum, home makes 2 out of 3 and fails.
    Require(std::set(stack.begin(), stack.end()).size() == stack.size(), "no screen is on the stack twice");
}

void CheckShownScreens() {
    const std::vector<IUIFlowObject*> stack = UIFlow::Instance().Stack();
    Require(stack.back()->ScreenObject().IsActiveInHierarchy(), "the current screen is shown");
    // A picture popup stands on the museum, or on the game that it restarts, though both have left the stack.
    const bool hasPicturePopup = std::ranges::any_of(stack, IsAnyOf<StageViewController>);
    for (Screen* screen : Sight::Live<Screen>()) {
        const bool isBackdrop = hasPicturePopup && IsAnyOf<StageController, GameManager>(screen);
        // A live screen that is neither on the stack nor a backdrop was left showing after it
        // closed.
        Require(isBackdrop || std::ranges::count(stack, screen) > 0, TypeName(typeid(*screen)) + " is hidden");
    }
    const auto& museum = UIFlow::Instance().GetUI<StageController>();
    Require(!museum.IsCurrent() || museum.table->Object().LocalScale() == Vec2{1}, "the museum is not zoomed");
}

void CheckButtons() {
    for (const Sight::Item& button : Sight::Buttons()) {
        // Something is bound to be hit here, because a button is listed only if this same point
        // hits it.
        const Screen* owner = PointerRouter::ClickTargetAt(button.rect.Center())->GetComponentInParent<Screen>();
        // A button outside any screen has no owner and passes.
        Require(!owner || owner->IsCurrent(), button.name + " is covered");
    }
}

void CheckPiece(const GameManager& game, const PieceModelPtr& piece) {
    StageModel& stage = *game.Stage();
    const auto onBoard = std::ranges::count(stage.PieceListOnBoard(), piece);
    const auto inPicker = std::ranges::count(stage.PieceListInPicker(), piece);
    // Catches a piece that is lost, with a sum of 0, as well as one that is in both lists, with 2.
    Require(onBoard + inPicker == 1, "every piece is in one list");
    Require(piece->Place().AsEnum() == (onBoard > 0 ? PlaceOfPiece::Board : PlaceOfPiece::Picker),
            "every piece knows its place");
    if (onBoard > 0) {
        const SceneObject& view = piece->Controller->Object();
        // Asks whether the piece could be put down where it already lies.
        Require(game.board->IsPossibleToPutPiece(*piece, piece->Coordinate().AsVector()), "no pieces overlap");
        // Being a child of the board is tested first, as local positions compare only under the
        // same parent. Less than one unit of distance leaves room for rounding.
        Require(view.Parent() == &game.board->Object() &&
                    glm::distance(view.LocalPosition(), piece->PositionByLastCoordinate()) < 1,
                "every piece on the board is seen on its cell");
    }
}

void CheckPieces(const GameManager& game) {
    StageModel& stage = *game.Stage();
    for (const PieceModelPtr& piece : stage.PieceList) {
        CheckPiece(game, piece);
    }
    const auto isInView = [&](const PieceModelPtr& piece) {
        return stage.IsInView(*piece, piece->AnswerCoordinate().AsVector());
    };
    // The picker may offer more than the view needs, but not less: with 3 waiting pieces in view,
    // 4 offered pass and 2 fail.
    Require(game.piecePicker->GetPickerCount() >= std::ranges::count_if(stage.PieceListInPicker(), isInView),
            "the picker offers every waiting piece of the view");
    // The other way round, from the views to the model, to find a view that outlived its piece or
    // its game.
    for (const PieceController* view : Sight::Live<PieceController>()) {
        Require(stage.PieceList.Find([&](const PieceModel& piece) { return piece.Controller.Get() == view; }) !=
                    nullptr,
                "every piece that is seen belongs to the game");
    }
}

} // namespace

void CheckAlways() {
    CheckStack();
    for (const auto& goods : GameService::Goods().Table) {
        Require(goods->Amount.AsInt() >= 0, "no amount is negative");
    }
}

void CheckAtRest() {
    CheckShownScreens();
    CheckButtons();
    // A cleared picture is left out, because it need not take a drag any more.
    if (const auto& game = UIFlow::Instance().GetUI<GameManager>(); game.IsCurrent() && !game.IsCleared()) {
        // Loading is asked about before the stage is touched, and CheckPieces relies on that
        // stage.
        Require(game.IsLoaded() && !game.Stage()->IsControlBlock.AsBool(), "the game takes a drag");
        CheckPieces(game);
    }
}

} // namespace Kelmo::Soundness
