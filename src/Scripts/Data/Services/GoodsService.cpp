/*
 * Loads the purse table and points each currency reference at its row. `Setup` runs with the
 * result of the load, and after a failure it leaves the references as they were. `PrepareRow`
 * subscribes to each amount, which is how a change made directly by a screen reaches `Save`.
 */
#include "Scripts/Data/Services/GoodsService.h"

#include "Runtime/DB/Core/TableService.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Player/PlayerFiles.h"

namespace Kelmo {
namespace {

/// An older version kept the currencies among the app properties.
void CarryOver(std::string_view key, GoodsModel& goods) {
    const auto property = TableService::GetProperty(key);
    const int amount = property ? TryParseInt(property->AsString()).value_or(0) : 0;
    // The amount is added before the property is removed, and the removal is saved, so a later
    // start finds nothing to add again. Missing, unreadable, zero and negative values are left
    // alone.
    if (amount > 0) {
        goods.Amount.AddInt(amount);
        property->SetAsInt(0);
        TableService::RemoveProperty(key);
        TableService::Save();
    }
}

} // namespace

TableLoadData GoodsService::GetTableLoadData() {
    return PlayerFiles::LoadData(
        Table, [self = Ref<GoodsService>(this)](const Result& result) { return self->Setup(result); });
}

bool GoodsService::Setup(const Result& result) {
    if (!result.IsSuccess()) {
        return false;
    }
    Dia = PrepareRow(GoodsType::Dia);
    Gold = PrepareRow(GoodsType::Gold);
    Hint = PrepareRow(GoodsType::Hint);
    NormalGachaTicket = PrepareRow(GoodsType::NormalGacha);
    VIPGachaTicket = PrepareRow(GoodsType::VIPGacha);
    // This needs the rows prepared above, both as targets and for their subscriptions, which save
    // the added amounts.
    CarryOver("dia", *Dia);
    CarryOver("gold", *Gold);
    return true;
}

GoodsModel& GoodsService::PrepareRow(GoodsType type) {
    const auto stored = Table.Find([&](const GoodsModel& goods) { return goods.GoodsType.AsEnum() == type; });
    // A type without a stored row gets a new one, so a purse from before that type existed still
    // loads.
    GoodsModel& row = stored ? *stored : *Table.Emplace(type);
    row.Amount.Subscribe({this, [this] { Save(); }});
    return row;
}

bool GoodsService::HasGoodsForGacha(VisitorGrade grade) const {
    switch (grade) {
    case VisitorGrade::Normal: return CanPay(GameService::Constant().NormalVisitorGachaPrice, *NormalGachaTicket);
    case VisitorGrade::VIP: return CanPay(GameService::Constant().VipVisitorGachaPrice, *VIPGachaTicket);
    }
    throw std::invalid_argument("not support " + EnumToString(grade));
}

bool GoodsService::CanPay(const IVariable& price, const GoodsModel& ticket) const {
    // At a price of 30, either 30 dia or a single ticket is enough. This only tests, and takes
    // nothing from the purse.
    return Dia->Amount.AsInt() >= price.AsInt() || ticket.Amount.AsInt() > 0;
}

} // namespace Kelmo
