/*
 * Draws one target cell by mirroring a PixelModel: Bind subscribes to its colour, coordinate and
 * board flag, and a change in one of them tints, moves or masks the tile. The tint can be switched
 * between coloured and grey without touching the model. Coordinate and Color read the bound model,
 * so they need a Bind first. ReadyPulling drops the subscriptions and unlinks the model before the
 * view is reused.
 */
#include "Scripts/Game/Controllers/BackPixelController.h"

#include "Scripts/Data/Stage/PixelModel.h"
#include "Scripts/Game/Controllers/CellLook.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

[[noreturn]] void ThrowFixedOrder() {
    throw std::logic_error("The drawing order of a target pixel is not implemented");
}

} // namespace

void BackPixelController::Bind(std::shared_ptr<PixelModel> pixel) {
    binder.ClearBinding();
    model = std::move(pixel);
    // A change of colour brings back the coloured look at COLORED_ALPHA, even if the target was
    // grey before.
    binder.BindModelToController(model->Color, {this, [this] { SetColored(COLORED_ALPHA); }}, true);
    binder.BindModelToController(model->Coordinate(),
                                 {this, [this] { Object().SetLocalPosition(CellLook::CenterOf(Coordinate())); }}, true);
    binder.BindModelToController(model->IsInBoard, {this, [this] { SettingMask(model->IsInBoard.AsBool()); }}, true);
    Object().SetActive(true);
}

void BackPixelController::SettingMask(bool isInBoard) {
    sprite->maskInteraction = cover->maskInteraction = CellLook::Masking(isInBoard);
}

void BackPixelController::SetColored(float alpha) {
    // At the default rate of 0.8 a channel of 0.5 is drawn as 0.4; the alpha is replaced, not
    // scaled.
    sprite->color = (Color() * Kelmo::Color{colorRate, colorRate, colorRate}).WithAlpha(alpha);
}

void BackPixelController::SetGrayScale(float alpha) {
    const float grey = Color().Luminance();
    sprite->color = {grey, grey, grey, alpha};
}

void BackPixelController::SetLetter(int colorIndex) {
    // An index of -1 is raised to 0 for the tile, but goes on unchanged to the cover, which then
    // shows nothing.
    sprite->sprite = ResourceManager::Instance().GetBackPixel(std::max(colorIndex, 0));
    CellLook::SetCover(*cover, colorIndex, Color());
}

Vec2Int BackPixelController::Coordinate() const {
    return model->Coordinate().AsVector();
}

Color BackPixelController::Color() const {
    return model->Color.AsColor();
}

void BackPixelController::ReadyPulling() {
    binder.ClearBinding();
    if (const auto pixel = std::exchange(model, nullptr)) {
        pixel->Controller = nullptr;
    }
    Object().SetActive(false);
}

void BackPixelController::SetZOrder(Vec2Int /*pieceCell*/) {
    ThrowFixedOrder();
}

int BackPixelController::GetZOrder() const {
    ThrowFixedOrder();
}

void BackPixelController::SetZOrderToTop() {
    ThrowFixedOrder();
}

} // namespace Kelmo
