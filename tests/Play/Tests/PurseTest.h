#pragma once

#include "Play/Tests/PlayTest.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {

struct Purse {
    int dia = 0;
    int gold = 0;
    int hints = 0;
    int tickets = 0;
    int vipTickets = 0;

    bool operator==(const Purse&) const = default;
    friend void PrintTo(const Purse& purse, std::ostream* out) {
        *out << fmt::format("{} dia, {} gold, {} hints, {}+{} tickets", purse.dia, purse.gold, purse.hints,
                            purse.tickets, purse.vipTickets);
    }
};

/// For the tests of what the player earns and spends around the museum.
class PurseTest : public PlayTest {
protected:
    /// Opens in the museum, with stars enough for the daily check-in, which is next due tomorrow.
    void LaunchWith(Purse purse) {
        GiveProgress(8);
        EditSaves([=] {
            const GoodsService& goods = GameService::Goods();
            goods.Dia->Amount.SetAsInt(purse.dia);
            goods.Gold->Amount.SetAsInt(purse.gold);
            goods.Hint->Amount.SetAsInt(purse.hints);
            goods.NormalGachaTicket->Amount.SetAsInt(purse.tickets);
            goods.VIPGachaTicket->Amount.SetAsInt(purse.vipTickets);
        });
        Launch();
    }

    static Purse Held() {
        const GoodsService& goods = GameService::Goods();
        return {goods.Dia->Amount.AsInt(), goods.Gold->Amount.AsInt(), goods.Hint->Amount.AsInt(),
                goods.NormalGachaTicket->Amount.AsInt(), goods.VIPGachaTicket->Amount.AsInt()};
    }

    /// Quits the game, and gives what a new launch finds.
    Purse Saved() {
        EditSaves([] {});
        return Held();
    }
};

} // namespace Kelmo
