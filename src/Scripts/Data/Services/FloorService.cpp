/*
 * Walks the floors in table order to find pictures, to open new ones and to report floors with a
 * completion still to show. `SetStageOpenCondition` writes conditions into the picture records
 * that `IsConditionMet` later reads, so it must run before `CheckStageThatNeedOpen` for those
 * prices to count. Opening changes the progress row in `GetMapValueThatNeedOpen`, and
 * `CheckStageThatNeedOpen` then saves the table once for all floors.
 */
#include "Scripts/Data/Services/FloorService.h"

#include "Scripts/Data/GameService.h"

namespace Kelmo::FloorService {
namespace {

TableContainer<FloorValue>& Floors() {
    return GameService::Instance().FloorTable;
}

std::shared_ptr<FloorValue> FindFloor(int mapNo) {
    return Floors().Find([&](const FloorValue& floor) { return floor.GetMapIndex(mapNo) >= 0; });
}

bool IsConditionMet(const MapValue& map) {
    const GameService& game = GameService::Instance();
    const int needed = map.OpenConditionCount.AsInt();
    switch (map.OpenConditionType.AsEnum()) {
    case GoodsType::None: return true;
    case GoodsType::Star: return game.StarCount.AsInt() >= needed;
    case GoodsType::Crown: return game.CrownCount.AsInt() >= needed;
    case GoodsType::Wing: return game.WingCount.AsInt() >= needed;
    // Any other kind of goods never meets the condition, so this rule leaves such a picture
    // closed.
    default: return false;
    }
}

} // namespace

std::shared_ptr<FloorValue> GetFloorIncludeMap(int mapNo) {
    if (std::shared_ptr<FloorValue> floor = FindFloor(mapNo)) {
        return floor;
    }
    throw std::out_of_range(fmt::format("No floor holds picture {}", mapNo));
}

std::shared_ptr<MapValue> GetNextMapValue(int mapNo) {
    // The flag lives outside both loops so that it carries over to the next floor. With floors {1,
    // 2} and {3}, picture 2 sets it and 3 is returned; a floor without pictures is passed over.
    bool isNext = false;
    for (const auto& floor : Floors()) {
        for (const auto& number : floor->Maps) {
            if (isNext) {
                return GameService::Instance().FindMap(number->AsInt());
            }
            isNext = number->AsInt() == mapNo;
        }
    }
    return nullptr;
}

void SetStageOpenCondition() {
    for (int index = 0; index < Floors().Count(); ++index) {
        const FloorValue& floor = *Floors()[index];
        // The test for an empty floor also protects the remainder below from a division by zero.
        if (floor.AutoOpenType.AsEnum() == GoodsType::None && !floor.Maps.IsEmpty()) {
            // The floor's position spreads the priced picture around: the floor at index 5 with
            // three pictures uses the one at index 2.
            MapValue& map = Required(floor.GetCachedMapValue(index % floor.Maps.Count()));
            map.OpenConditionType.SetAsEnum(floor.BuyOpenType.AsEnum());
            map.OpenConditionCount.SetAsInt(floor.BuyOpenCount.AsInt());
        }
    }
}

void CheckStageThatNeedOpen() {
    bool hasOpened = false;
    for (const auto& floor : Floors()) {
        // The order matters: the entity must exist before it is read, and the last call opens a
        // picture, so it may run only for an open floor.
        if (floor->HasEntity() && floor->Entity().IsOpend.AsBool() && GetMapValueThatNeedOpen(*floor)) {
            hasOpened = true;
        }
    }
    if (hasOpened) {
        GameService::Instance().StageTable.Save();
    }
}

StageEntity* GetMapValueThatNeedOpen(const FloorValue& floor) {
    // The candidate is only remembered while the loop runs, because an open, uncleared picture
    // further on still cancels the opening.
    StageEntity* candidate = nullptr;
    for (int index = 0; index < floor.Maps.Count(); ++index) {
        const MapValue& map = Required(floor.GetCachedMapValue(index));
        StageEntity& progress = map.Entity();
        const bool isOpen = progress.IsOpend.AsBool();
        if (isOpen && !progress.IsCleared()) {
            return nullptr;
        }
        if (!candidate && !isOpen && IsConditionMet(map)) {
            candidate = &progress;
        }
    }
    if (candidate) {
        candidate->IsOpend.SetAsBool(true);
    }
    return candidate;
}

std::shared_ptr<FloorValue> GetNewCompleteFloor() {
    return Floors().Find([](const FloorValue& floor) { return floor.IsNeedCompleteAnimation; });
}

void ClearAllEvent() {
    for (const auto& floor : Floors()) {
        floor->IsNeedReleaseAnimation = false;
        floor->IsNeedCompleteAnimation = false;
    }
}

} // namespace Kelmo::FloorService
