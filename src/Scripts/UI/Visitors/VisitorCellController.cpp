/*
 * Fills a table cell with a card that the collection controller makes, and owns that card until it
 * is unbound.
 */
#include "Scripts/UI/Visitors/VisitorCellController.h"

#include "Scripts/UI/Visitors/VisitorCollectionController.h"

namespace Kelmo {

void VisitorCellController::Bind(const RecordPtr& data, std::string_view msg) {
    const auto& visitor = dynamic_cast<const VisitorValue&>(*data);
    if (card && card->Grade() == visitor.Grade.AsEnum()) {
        return;
    }
    Unbind(data, msg);
    card = collectionController->CreateCard(visitor.Grade.AsEnum());
    card->Object().SetParent(*cardLayer, Keep::Local);
    card->Object().SetLocalPosition({0, 0});
    card->Bind(visitor);
}

void VisitorCellController::Unbind(const RecordPtr& /*data*/, std::string_view /*msg*/) {
    // The field is emptied before the old card is stopped and destroyed, so a second call finds no
    // card and does nothing.
    if (const Ref<IVisitorCardController> old = std::exchange(card, {})) {
        old->Unbind();
        old->Object().Destroy();
    }
}

} // namespace Kelmo
