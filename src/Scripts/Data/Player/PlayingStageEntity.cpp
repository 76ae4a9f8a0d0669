/*
 * Keeps the play time and the perfect count of a saved game. Time is gathered move by move:
 * StartTimeCheck sets a mark, and UpdateTime adds the capped gap and moves it. The mark is not a
 * saved column, so it must be set again after a load before time is counted.
 */
#include "Scripts/Data/Player/PlayingStageEntity.h"

#include "Engine/Core/DateTime.h"
#include "Engine/Scene/AppInfo.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {
namespace {

/// A player who takes longer over one move has put the game aside.
constexpr int64_t LONGEST_MOVE_SECONDS = 60;

int64_t SecondsCounted(int64_t mark, int64_t now) {
    // A gap of 25 seconds counts as 25 and one of 300 as 60; a clock that was set back counts as
    // 0, so the total never shrinks.
    return std::clamp<int64_t>(now - mark, 0, LONGEST_MOVE_SECONDS);
}

} // namespace

PlayingStageEntity::PlayingStageEntity() : MapNo(GameService::Instance().MapTable, MapValue::NO) {
    AddManagedColumns({{"MN", MapNo},
                       {"PL", PieceList},
                       {"GD", Grade},
                       {"MC", MoveCount},
                       {"PC", PickerCount},
                       {"VW", ViewCoordinate},
                       {"TM", Time},
                       {"EG", EarnedGem},
                       {"TG", TotalGem}});
}

std::string PlayingStageEntity::GetSaveTableName(int mapNo) {
    return fmt::format("SavingPlayingStage_{}", mapNo);
}

Path PlayingStageEntity::GetSavingResourcePath(int mapNo) {
    return AppInfo::Current().dataFolder / fmt::format("saving{}.png", mapNo);
}

void PlayingStageEntity::SetPerfectCount() {
    const auto isInPicker = [](const auto& piece) { return piece->Place.AsEnum() == PlaceOfPiece::Picker; };
    PickerCount.SetAsInt(static_cast<int>(std::ranges::count_if(PieceList, isInPicker)));
}

void PlayingStageEntity::StartTimeCheck() {
    StartTime = DateTime::Now().Timestamp();
}

void PlayingStageEntity::UpdateTime() {
    // Read once for both the sum and the new mark, so no second is lost or counted twice between
    // them.
    const int64_t now = DateTime::Now().Timestamp();
    Time.AddInt(static_cast<int>(SecondsCounted(StartTime, now)));
    StartTime = now;
}

int PlayingStageEntity::GetCurrentTime() const {
    // Counted as the next move will count it, so that a shown clock never runs back.
    return Time.AsInt() + static_cast<int>(SecondsCounted(StartTime, DateTime::Now().Timestamp()));
}

} // namespace Kelmo
