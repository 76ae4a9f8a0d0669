/*
 * Draws a piece as pooled tiles with a topper and a shadow, and keeps them in step with the
 * piece's model. Create takes a view from the pool and binds it. After that, a change of the
 * model's cell moves and re-sorts the view, and a change of its place sets the clipping, shadow,
 * topper and letters. Tiles are reached through the Controller of each pixel model, so they must
 * be built before anything sorts them, and ReadyPulling hands them back together with the view.
 */
#include "Scripts/Game/Controllers/PieceController.h"

#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/Game/Controllers/CellLook.h"
#include "Scripts/Game/Controllers/PixelController.h"
#include "Scripts/Util/ResourceManager.h"

#include <limits>

namespace Kelmo {

Vec2 PieceController::GetSize(const PieceValue& pieceValue) {
    return Vec2(pieceValue.Size.AsVector()) * PixelController::SIZE;
}

void PieceController::ShowShadowOf(const PieceValue& pieceValue, SpriteRenderer& renderer) {
    constexpr float SHADOW_ALPHA = 0.15f;
    renderer.sprite = ResourceManager::Instance().GetShadow(pieceValue.Shape.AsString());
    renderer.color = Colors::WHITE.WithAlpha(SHADOW_ALPHA);
    renderer.Object().SetLocalRotation(pieceValue.SpriteRotation());
}

PieceController& PieceController::Create(const PieceModelPtr& piece) {
    PieceController& view = Puller().GetObject();
    view.Bind(piece);
    piece->Controller = view;
    return view;
}

void PieceController::Bind(PieceModelPtr piece) {
    binder.ClearBinding();
    model = std::move(piece);
    BuildPixels();
    binder.BindModelToController(model->Coordinate(), {this, &PieceController::GoToCell}, false);
    binder.BindModelToController(model->Place(), {this, [this] { SetMask(model->Place().AsEnum()); }}, true);
    binder.BindModelToController(model->Place(), {this, [this] { ShowPlace(model->Place().AsEnum()); }}, false);

    const PieceValue& shape = model->Value();
    topper->sprite = ResourceManager::Instance().GetTopper(shape.Shape.AsString());
    topper->Object().SetLocalRotation(shape.SpriteRotation());
    SetEnabledTopper(false);
    ShowShadowOf(shape, *shadow);
    // The shadow starts switched on whatever the place is. ShowPlace settles it at the next notice
    // of the place, which the picker's cell forces with NotifyChanged right after creation.
    SetEnabledShadow(true);
}

void PieceController::BuildPixels() {
    Object().SetSize(GetSize(model->Value()));
    // Position is the lower-left corner, so this puts the box's upper-right corner on the world's
    // origin until the view is placed.
    Object().SetWorldPosition(-Size());
    for (const auto& pixel : model->PixelList | std::views::reverse) {
        PixelController& view = PixelController::Create();
        view.Object().SetParent(*pixelLayer, Keep::Local);
        view.Bind(pixel);
    }
}

void PieceController::GoToCell() {
    Object().SetLocalPosition(model->PositionByLastCoordinate());
    SetZOrder(model->Coordinate().AsVector());
}

// The tiles get their orders first, as the topper and shadow are sorted from the results. A piece
// at row 3 with tiles in its rows 0 and 1 gets tile orders 394 and 392, so its topper takes 395
// and its shadow 391.
void PieceController::SetZOrder(Vec2Int coordinate) {
    int lowest = std::numeric_limits<int>::max();
    // Starting from 0 relies on tile orders not being negative, which holds while piece row plus
    // tile row is at most 200.
    int highest = 0;
    for (const auto& pixel : model->PixelList) {
        pixel->Controller->SetZOrder(coordinate);
        const int order = pixel->Controller->GetZOrder();
        lowest = std::min(lowest, order);
        highest = std::max(highest, order);
    }
    SortAround(SortingLayer::Default, lowest, highest);
}

void PieceController::SetZOrderToTop() {
    for (const auto& pixel : model->PixelList) {
        pixel->Controller->SetZOrderToTop();
    }
    SortAround(PixelController::TOP.layer, PixelController::TOP.order, PixelController::TOP.order);
}

void PieceController::SortAround(SortingLayer layer, int lowestOrder, int highestOrder) {
    topper->sortingLayer = shadow->sortingLayer = layer;
    topper->sortingOrder = highestOrder + 1;
    shadow->sortingOrder = lowestOrder - 1;
}

void PieceController::SetEnabledCracterOnBlock(bool isEnabled) {
    for (const auto& pixel : model->PixelList) {
        pixel->Controller->SetEnabledCharacter(isEnabled);
    }
}

void PieceController::SetEnabledTopper(bool isEnabled) {
    topper->Object().SetActive(isEnabled && !model->IsLock().AsBool());
}

void PieceController::SetMask(PlaceOfPiece place) {
    const bool isInBoard = place == PlaceOfPiece::Board;
    topper->maskInteraction = shadow->maskInteraction = CellLook::Masking(isInBoard);
    for (const auto& pixel : model->PixelList) {
        // The tiles clip themselves: each PixelController is bound to this flag.
        pixel->IsInBoard.SetAsBool(isInBoard);
    }
}

// Lifting raises the drawing order, but landing does not lower it here. That is left to GoToCell
// or to whoever puts the piece down, such as PiecePickerController::Receive.
void PieceController::ShowPlace(PlaceOfPiece place) {
    const bool isLifted = place == PlaceOfPiece::Sky;
    SetEnabledShadow(isLifted);
    if (isLifted) {
        SetZOrderToTop();
    }
    if (place != PlaceOfPiece::Board) {
        SetEnabledTopper(false);
    }
    if (PrefsService::Instance().IsVisibleCharacterOnBlock->AsBool()) {
        // Letters and wrong marks share one renderer, so this replaces the mark off the board and
        // hides it on the board.
        SetEnabledCracterOnBlock(place != PlaceOfPiece::Board);
    } else if (isLifted) {
        model->SetWrongAllPixel(false);
    }
}

void PieceController::BackupCellPosition() {
    homeCell = Object().Parent()->GetComponent<IPickerCell>();
    positionAtHomeCell = Object().LocalPosition();
}

void PieceController::ReadyPulling() {
    // The bindings stay live until ClearBinding below, and their handlers read the model that is
    // now null. Nothing in between may change the piece's cell or place.
    const PieceModelPtr piece = std::exchange(model, nullptr);
    for (const auto& pixel : piece->PixelList) {
        PixelController::Puller().PullingObject(pixel->Controller.As<PixelController>());
    }
    piece->SetWrongAllPixel(false);
    piece->Controller = nullptr;
    Object().SetActive(false);
    binder.ClearBinding();
    for (auto* actions : {&OnBeginDragAction, &OnDragAction, &OnEndDragAction, &OnCancelDragAction}) {
        actions->Clear();
    }
}

} // namespace Kelmo
