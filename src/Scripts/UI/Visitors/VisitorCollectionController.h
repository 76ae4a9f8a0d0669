#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/DB/ModelBinder.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

class IVisitorCardController;
class TableView;
enum class VisitorGrade;

/// Every visitor as a card, and the buttons of the two draws.
class VisitorCollectionController : public Screen {
public:
    void Initialize() override;
    void Deinitialize() override;
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;

    void OpenNormalGacha();
    void OpenVIPGacha();
    void MoveToBack();

    /// A new card, which belongs to the caller.
    IVisitorCardController& CreateCard(VisitorGrade grade) const;

    Ref<TableView> table;
    Ref<SceneObject> normalGachaBadge;
    Ref<Text> normalGachaTicketCount;
    Ref<Image> normalGachaIcon;
    Ref<Text> normalGachaPrice;
    Ref<SceneObject> vipGachaBadge;
    Ref<Text> vipGachaTicketCount;
    Ref<Image> vipGachaIcon;
    Ref<Text> vipGachaPrice;
    Ref<SceneObject> NormalCardTemplate;
    Ref<SceneObject> VipCardTemplate;

private:
    ModelBinder binder;
};

} // namespace Kelmo
