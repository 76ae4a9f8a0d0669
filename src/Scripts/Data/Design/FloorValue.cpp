/*
 * Joins a floor's design data to the player's progress. The floor's own state is found through its
 * number, and the state of its pictures through the numbers in Maps. The searches for the next
 * picture all go through FindIndex and differ only in their test.
 */
#include "Scripts/Data/Design/FloorValue.h"

#include "Scripts/Data/GameService.h"

namespace Kelmo {

// The number is linked to the player's floor table, so the game service has to exist before a
// floor is made.
FloorValue::FloorValue() : No(GameService::Instance().FloorEntity, FloorEntity::VALUE_NO) {
    AddManagedColumns({{ORDER, Order},
                       {NO, No},
                       {NAME, Name},
                       {TITLE, Title},
                       {MAP_NO_LIST, Maps},
                       {OPEN_CONDITION_TYPE, AutoOpenType},
                       {OPEN_CONDITION_COUNT, AutoOpenCount},
                       {DIRECT_OPEN_CONDITION_TYPE, BuyOpenType},
                       {DIRECT_OPEN_CONDITION_COUNT, BuyOpenCount},
                       {HEIGHT, Height},
                       {ONE_LEVEL_PICE_COUNT, PieceCountOnBoard}});
}

FloorEntity& FloorValue::Entity() const {
    if (const std::shared_ptr<FloorEntity> entity = No.Record()) {
        return *entity;
    }
    // A floor with neither a progress condition nor a price has nothing to wait for, so its new
    // state is marked as free.
    const bool isFree = AutoOpenType.AsEnum() == GoodsType::None && BuyOpenType.AsEnum() == GoodsType::None;
    return *GameService::Instance().FloorEntity.Emplace(No.AsInt(), isFree);
}

void FloorValue::OpenLocked() const {
    Entity().IsOpend.SetAsBool(true);
    // Needs at least one number in Maps.
    Required(GetCachedMapValue(0)).Entity().OpenForFirstTime();
    GameService::Instance().FloorEntity.Save();
}

std::shared_ptr<MapValue> FloorValue::GetCachedMapValue(int index) const {
    return GameService::Instance().FindMap(Maps[index]->AsInt());
}

// Gives the picture's number, not its place: with Maps 12, 7, 30 and only 12 cleared, the place is
// 1 and the result 7.
int FloorValue::GetNextMapNo() const {
    const int index = NextUnclearedIndex();
    return index < 0 ? -1 : Maps[index]->AsInt();
}

int FloorValue::GetMapIndex(int mapNo) const {
    return Maps.IndexOf(Maps.Find([&](const IntVariable& each) { return each.AsInt() == mapNo; }));
}

int FloorValue::NextMapIndexToOpenLocked() const {
    // An open picture still counts while its first opening is pending, so the same place comes
    // back until that flag is cleared.
    return FindIndex([](const StageEntity& progress) { return !progress.IsOpend.AsBool() || progress.IsFirstOpen; });
}

bool FloorValue::IsVIPGachaTicketReward() const {
    // Applies to floors without a progress condition, and only while the remote flag is on; it is
    // off by default.
    return AutoOpenType.AsEnum() == GoodsType::None &&
           GameService::Constant().IsVipGachaTicketRewardOnFloorComplete.AsBool();
}

int FloorValue::NextUnclearedIndex() const {
    return FindIndex([](const StageEntity& progress) { return !progress.IsCleared(); });
}

// Asking for progress creates it where there is none, so even a search can add unsaved rows. It
// stops at the first match. A floor without pictures gives -1 and thus counts as completed.
int FloorValue::FindIndex(bool (*test)(const StageEntity&)) const {
    for (int index = 0; index < Maps.Count(); ++index) {
        if (test(Required(GetCachedMapValue(index)).Entity())) {
            return index;
        }
    }
    return -1;
}

} // namespace Kelmo
