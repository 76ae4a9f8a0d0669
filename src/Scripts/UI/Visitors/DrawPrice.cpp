/*
 * Settles what a draw of one grade costs and takes the payment. The choice between ticket and dia
 * is not stored: each call reads the ticket count afresh, so an object kept by a binding stays
 * current.
 */
#include "Scripts/UI/Visitors/DrawPrice.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {

DrawPrice::DrawPrice(VisitorGrade grade) : grade(grade) {
    // With other grades refused here, the rest of the class can take whatever is not VIP as
    // Normal.
    if (grade != VisitorGrade::Normal && grade != VisitorGrade::VIP) {
        throw std::invalid_argument("not support");
    }
}

IVariable& DrawPrice::Tickets() const {
    const GoodsService& goods = GameService::Goods();
    return (IsVip() ? goods.VIPGachaTicket : goods.NormalGachaTicket)->Amount;
}

int DrawPrice::Dia() const {
    const Constant& constant = GameService::Constant();
    return (IsVip() ? constant.VipVisitorGachaPrice : constant.NormalVisitorGachaPrice).AsInt();
}

bool DrawPrice::CanPay() const {
    return GameService::Goods().HasGoodsForGacha(grade);
}

// Does not check the dia balance, so ask CanPay first. With one ticket held, the count drops to 0
// and the next payment takes dia.
void DrawPrice::Pay() const {
    if (HasTicket()) {
        Tickets().AddInt(-1);
    } else {
        IVariable& purse = GameService::Goods().Dia->Amount;
        purse.SetAsInt(static_cast<int>(int64_t{purse.AsInt()} - Dia()));
    }
}

void DrawPrice::Show(Image& icon, Text& price, SceneObject& ticketBadge, Text& ticketCount,
                     std::string_view freeText) const {
    const ResourceManager& resources = ResourceManager::Instance();
    ticketBadge.SetActive(HasTicket());
    ticketCount.SetText(Tickets().AsString());
    if (HasTicket()) {
        icon.sprite = IsVip() ? resources.IconVIPGachaTicket : resources.IconNormalGachaTicket;
        price.SetText(freeText);
    } else {
        icon.sprite = resources.IconDia;
        price.SetText(std::to_string(Dia()));
    }
}

} // namespace Kelmo
