/*
 * Builds a piece's outline from pooled target views, one for each pixel of the model, as children
 * of its own object. Binding links the models and the views both ways; ReadyPulling hands the
 * pixel views back and cuts the outline's link before the object is hidden.
 */
#include "Scripts/Game/Controllers/BackPieceController.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/Game/Controllers/BackPixelController.h"
#include "Scripts/Game/Controllers/PieceController.h"

namespace Kelmo {

BackPieceController& BackPieceController::Create(std::shared_ptr<BackPieceModel> outline) {
    BackPieceController& view = Puller().GetObject();
    view.bind(std::move(outline));
    return view;
}

void BackPieceController::bind(std::shared_ptr<BackPieceModel> outline) {
    model = std::move(outline);
    model->Controller = this;
    Object().SetSize(PieceController::GetSize(model->Value));
    Object().SetWorldPosition(-Size());
    for (const auto& pixel : model->PixelList | std::views::reverse) {
        BackPixelController& view = BackPixelController::Create();
        view.Object().SetParent(Object(), Keep::Local);
        // Set before Bind, which applies the mask at once: an outline lies outside the board and
        // must not be clipped by its mask.
        pixel->IsInBoard.SetAsBool(false);
        view.Bind(pixel);
        pixel->Controller = view;
        // Comes after Bind, because Color() reads the bound model.
        view.SetLetter(GameService::Instance().ColorListManager.GetIndex(view.Color()));
    }
}

void BackPieceController::ReadyPulling() {
    const auto outline = std::exchange(model, nullptr);
    for (const auto& pixel : outline->PixelList) {
        BackPixelController::Puller().PullingObject(pixel->Controller.As<BackPixelController>());
    }
    outline->Controller = nullptr;
    Object().SetActive(false);
}

} // namespace Kelmo
