/*
 * Runs the collection screen: it feeds the visitors to the table, keeps the prices on the two draw
 * buttons current, and sends a press to the draw or to the shop. Initialize makes the ticket
 * bindings and Deinitialize drops them, while the table is reloaded at each opening. The table's
 * cells come back to CreateCard for their cards.
 */
#include "Scripts/UI/Visitors/VisitorCollectionController.h"

#include "Runtime/TableView/TableView.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"
#include "Scripts/UI/Goods/ShopController.h"
#include "Scripts/UI/Visitors/DrawPrice.h"
#include "Scripts/UI/Visitors/VisitorCardController.h"
#include "Scripts/UI/Visitors/VisitorGachaPopup.h"

namespace Kelmo {
namespace {

constexpr std::string_view FREE = "Free";

/// A card shows all there is to know of its visitor, so a tap on it opens nothing.
void onClickedVisitor(const RecordPtr& /*visitor*/) {}

void OpenGacha(VisitorGrade grade) {
    // The popup draws as soon as it has opened, so the price is checked before entering it. The
    // popup checks again before each draw.
    if (DrawPrice(grade).CanPay()) {
        UIFlow::Instance().Enter<VisitorGachaPopup>(OpenMode::Overlap, grade);
    } else {
        ShopController::EnterForMoreDia();
    }
}

} // namespace

void VisitorCollectionController::Initialize() {
    Screen::Initialize();
    table->AddClickCellEvent("visitor", &onClickedVisitor);
    const DrawPrice normal(VisitorGrade::Normal);
    const DrawPrice vip(VisitorGrade::VIP);
    // The price objects are captured by copy because the bindings outlive this method. A copy
    // holds just the grade and looks up the tickets when it is called.
    const auto showNormal = [=, this] {
        normal.Show(*normalGachaIcon, *normalGachaPrice, *normalGachaBadge, *normalGachaTicketCount, FREE);
    };
    const auto showVip = [=, this] {
        vip.Show(*vipGachaIcon, *vipGachaPrice, *vipGachaBadge, *vipGachaTicketCount, FREE);
    };
    // Watching the tickets is enough: the dia price is a constant, so a change in the dia held
    // alters nothing that the button shows.
    binder.BindModelToController(normal.Tickets(), {this, showNormal}, true);
    binder.BindModelToController(vip.Tickets(), {this, showVip}, true);

    const auto& visitors = GameService::Instance().VisitorTable;
    table->SetDBSource(std::make_shared<std::vector<RecordPtr>>(visitors.begin(), visitors.end()));
}

void VisitorCollectionController::Deinitialize() {
    Screen::Deinitialize();
    binder.ClearBinding();
}

void VisitorCollectionController::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) {
    UIFlow::Instance().SetBackKeyAction({this, &VisitorCollectionController::MoveToBack});
    table->ReloadData();
    GoodsDisplayManager::Instance().EnablePropertyOnly();
}

void VisitorCollectionController::OpenNormalGacha() {
    OpenGacha(VisitorGrade::Normal);
}

void VisitorCollectionController::OpenVIPGacha() {
    OpenGacha(VisitorGrade::VIP);
}

void VisitorCollectionController::MoveToBack() {
    UIFlow::Instance().Back(CloseMode::Disable);
}

IVisitorCardController& VisitorCollectionController::CreateCard(VisitorGrade grade) const {
    // The template for a grade must carry the component asked for here. A value without a case
    // falls through to the throw.
    switch (grade) {
    case VisitorGrade::Normal: return NormalCardTemplate->Copy().RequireComponent<VisitorCardController>();
    case VisitorGrade::VIP: return VipCardTemplate->Copy().RequireComponent<VipCardController>();
    }
    throw std::invalid_argument(fmt::format("not support {}", static_cast<int>(grade)));
}

} // namespace Kelmo
