/*
 * Joins a picture's design data to its progress, floor and grades, each looked up afresh by number
 * through the game's services.
 */
#include "Scripts/Data/Design/MapValue.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/FloorService.h"

namespace Kelmo {

MapValue::MapValue() {
    AddManagedColumns({{ORDER, Order},
                       {NO, No},
                       {FILE_NAME, FileName},
                       {SIZE, Size},
                       {MIX, Mix},
                       {LIST_VIEW_SIZE, ListViewSize},
                       {OPEN_CONDITION_TYPE, OpenConditionType},
                       {OPEN_CONDITION_COUNT, OpenConditionCount},
                       {LEVEL, GradeList},
                       {COMPLETE_REWARD_COUNT, CompleteRewardCount}});
}

// Delegates first, so that the columns are registered before the number and size are set.
MapValue::MapValue(Vec2Int size) : MapValue() {
    No.SetAsInt(GameService::Instance().MapTable.AutoIncreaseNumber());
    Size.SetAsVector(size);
}

StageEntity& MapValue::Entity() const {
    const std::shared_ptr<StageEntity> entity = GetStageEntity();
    // New progress starts with nothing cleared or open.
    return entity ? *entity : *GameService::Instance().StageTable.Emplace(No.AsInt(), 0, false, false);
}

std::shared_ptr<StageEntity> MapValue::GetStageEntity() const {
    return GameService::Instance().FindStage(No.AsInt());
}

// Creates the progress if it is missing; use GetStageEntity where a question must not add a row.
bool MapValue::IsCleared() const {
    return Entity().IsCleared();
}

std::shared_ptr<FloorValue> MapValue::GetFloor() const {
    return FloorService::GetFloorIncludeMap(No.AsInt());
}

// Turns a button's place into a grade: with GradeList 2, 4, index 1 looks up grade 4. The index
// must lie within the list.
std::shared_ptr<GradeValue> MapValue::GetGradeValue(int gradeIndex) const {
    return GetGradeValueByGrade(GradeList[gradeIndex]->AsInt());
}

std::shared_ptr<GradeValue> MapValue::GetGradeValueByGrade(int grade) {
    return GameService::Instance().FindGrade(grade);
}

} // namespace Kelmo
