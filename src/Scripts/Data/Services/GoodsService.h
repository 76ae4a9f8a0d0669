#pragma once

#include "Runtime/DB/Container/TableContainer.h"
#include "Runtime/DB/Core/TableLoader.h"
#include "Runtime/DB/Variable/EnumVariable.h"
#include "Runtime/DB/Variable/Scalars.h"
#include "Scripts/Data/Kinds.h"

namespace Kelmo {

/// How much the player has of one currency or ticket.
class GoodsModel : public RecordContainer {
public:
    explicit GoodsModel(Kelmo::GoodsType type = Kelmo::GoodsType::None) : GoodsType(type) {
        AddManagedColumns({{"GT", GoodsType}, {"AT", Amount}});
    }

    EnumVariable<Kelmo::GoodsType> GoodsType;
    EncryptedIntVariable Amount;
};

/// The player's purse. Screens change the amounts directly, and every notified change is saved at once.
class GoodsService : public Referable {
public:
    TableLoadData GetTableLoadData();
    /// The pass test of the load.
    bool Setup(const Result& result);
    void Save(ResultCallback callback = {}, const std::any& parameter = {}) {
        Table.Save(std::move(callback), parameter);
    }

    void AddHint(int count) const { Hint->Amount.AddInt(count); }
    /// Whether a ticket or the dia pay for a draw.
    bool HasGoodsForGacha(VisitorGrade grade) const;

    TableContainer<GoodsModel> Table{"Kestrum"};
    // Empty until the table has loaded.
    Ref<GoodsModel> Dia;
    Ref<GoodsModel> Gold;
    Ref<GoodsModel> Hint;
    Ref<GoodsModel> NormalGachaTicket;
    Ref<GoodsModel> VIPGachaTicket;

private:
    GoodsModel& PrepareRow(GoodsType type);
    bool CanPay(const IVariable& price, const GoodsModel& ticket) const;
};

} // namespace Kelmo
