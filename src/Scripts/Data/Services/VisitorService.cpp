/*
 * Draws a visitor by weight and records what the player collects. `Gacha` only chooses; `AddOne`
 * raises the count in the saved table and also notes the visitor in a list kept for this run.
 */
#include "Scripts/Data/Services/VisitorService.h"

#include "Engine/Core/Random.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo::VisitorService {
namespace {

struct TakenVisitors {
    std::vector<std::shared_ptr<VisitorEntity>> rows;
};

} // namespace

std::shared_ptr<VisitorValue> Gacha(const std::vector<std::shared_ptr<VisitorValue>>& targetVisitors) {
    int totalWeight = 0;
    for (const auto& visitor : targetVisitors) {
        totalWeight += visitor->Weight.AsInt();
    }
    // The lot runs from 0 to the total weight. With weights 2 and 3, lots 0 to 2 take the first
    // visitor and 3 to 5 the second.
    int lot = Random::Range(0, totalWeight + 1);
    for (const auto& visitor : targetVisitors) {
        lot -= visitor->Weight.AsInt();
        if (lot <= 0) {
            return visitor;
        }
    }
    return GameService::Instance().VisitorTable[0];
}

void AddOne(const VisitorValue& visitor) {
    TableContainer<VisitorEntity>& collection = GameService::Instance().VisitorEntity;
    std::shared_ptr<VisitorEntity> row = visitor.Entity();
    // The first visitor of a kind has no row yet, so one is made before counting.
    if (!row) {
        row = collection.Emplace(visitor.No.AsInt());
    }
    row->Count.AddInt(1);
    // The row is added once for each visitor collected, so two of a kind put the same row in the
    // list twice.
    takenVisitors().push_back(row);
    collection.Save();
}

std::vector<std::shared_ptr<VisitorEntity>> GetCollected() {
    std::vector<std::shared_ptr<VisitorEntity>> known;
    std::ranges::copy_if(GameService::Instance().VisitorEntity, std::back_inserter(known),
                         [](const auto& row) { return row->VisitorNo.Record() != nullptr; });
    return known;
}

std::vector<std::shared_ptr<VisitorEntity>>& takenVisitors() {
    return Global<TakenVisitors>().rows;
}

} // namespace Kelmo::VisitorService
