#pragma once

#include "Runtime/TableView/TableCell.h"
#include "Scripts/UI/Visitors/VisitorCardController.h"

namespace Kelmo {

class VisitorCollectionController;

/// A cell of the collection. While it is bound, it holds a card of its visitor's grade.
class VisitorCellController : public Component, public ITableCellWithBinder {
public:
    void Bind(const RecordPtr& data, std::string_view msg) override;
    void Unbind(const RecordPtr& data, std::string_view msg) override;

    Ref<VisitorCollectionController> collectionController;
    Ref<SceneObject> cardLayer;

private:
    Ref<IVisitorCardController> card;
};

} // namespace Kelmo
