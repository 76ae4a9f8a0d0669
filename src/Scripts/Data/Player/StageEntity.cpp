/*
 * Keeps the player's progress on one picture as a database row, with the cleared grades packed as
 * bits into one integer. A grade number is first turned into its position in the picture's grade
 * list, and that position picks the bit. `SetClear` sets bits, and the counting and completion
 * tests read them back against the list's current length.
 */
#include "Scripts/Data/Player/StageEntity.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Host.h"
#include "Runtime/Analytics/Analytics.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {
namespace {

constexpr unsigned BIT_COUNT = 32;

// The index wraps at 32 in unsigned arithmetic: 2 gives 4, 32 gives 1 again, and -1 gives bit 31,
// which is negative as an int.
int BitOf(int gradeIndex) {
    return static_cast<int>(1u << (static_cast<unsigned>(gradeIndex) % BIT_COUNT));
}

} // namespace

StageEntity::StageEntity(int mapNo, int grade, bool isPerfect, bool isOpened)
    : MapNo(GameService::Instance().MapTable, MapValue::NO),
      ClearGradeMax(grade),
      IsPerfect(isPerfect),
      IsOpend(isOpened) {
    AddManagedColumns({{MAP_NO, MapNo},
                       {CLEAR_GRADE, ClearGradeMax},
                       {IS_PERFECT, IsPerfect},
                       {HAS_SAVING, HasSaving},
                       {TIME_RECORD, TimeRecord},
                       {GRADE_CLEAR_LIST, GradeClearList},
                       {IS_OPEND, IsOpend}});
    MapNo.SetAsInt(mapNo);
}

std::shared_ptr<GradeValue> StageEntity::GetGradeValue() const {
    return GameService::Instance().FindGrade(ClearGradeMax.AsInt());
}

int StageEntity::getGradeIndex(int grade) const {
    // For an unknown picture the count is 0, so the search starts at -1 and never touches the null
    // record.
    int index = GradeCount() - 1;
    while (index >= 0 && MapNo.Record()->GradeList[index]->AsInt() != grade) {
        --index;
    }
    return index;
}

bool StageEntity::IsClearedGradeIndex(int index) const {
    // Index -1 selects the sign bit, and so is never cleared.
    return (GradeClearList.AsInt() & BitOf(index)) > 0;
}

int StageEntity::CompleteCount() const {
    const auto isCleared = [this](int index) { return IsClearedGradeIndex(index); };
    return static_cast<int>(std::ranges::count_if(std::views::iota(0, GradeCount()), isCleared));
}

bool StageEntity::IsCompleted() const {
    // With three grades `BitOf(3)` is 8, so the bits must reach 7, which is 1 + 2 + 4. The 64-bit
    // subtraction matters at 31 grades, where `BitOf` gives the lowest int and taking 1 from it
    // would overflow.
    return GradeCount() == 0 || GradeClearList.AsInt() >= int64_t{BitOf(GradeCount())} - 1;
}

bool StageEntity::HasSavedFile() const {
    return HasSaving.AsBool() &&
           Host::Current().files->Exists(PlayingStageEntity::GetSavingResourcePath(MapNo.AsInt()));
}

void StageEntity::SetClear(int grade) {
    int index = getGradeIndex(grade);
    if (index < 0) {
        Log::Info("Not found grade index {} in {}", grade, MapNo.AsInt());
        Analytics::Event("migration_error", {{"Grade", grade}, {"MapNo", MapNo.AsInt()}});
        index = 0;
    }
    // This has to be read before the bit is set. Clearing the last open grade of several turns the
    // flag on, and clearing any grade again turns it off.
    const bool wasCleared = IsClearedGradeIndex(index);
    GradeClearList.SetAsInt(GradeClearList.AsInt() | BitOf(index));
    IsFirstCompleteLevel = !wasCleared && HasCheckMedal();
}

void StageEntity::OpenForFirstTime() {
    IsOpend.SetAsBool(true);
    IsFirstOpen = true;
}

int StageEntity::GradeCount() const {
    const std::shared_ptr<MapValue> map = MapNo.Record();
    return map ? map->GradeList.Count() : 0;
}

} // namespace Kelmo
