#pragma once

#include "Scripts/Data/Design/FloorValue.h"

/// The order of the museum, the rules that open its pictures, and its pending floor events.
namespace Kelmo::FloorService {

/// Throws when no floor holds the picture.
std::shared_ptr<FloorValue> GetFloorIncludeMap(int mapNo);
/// The picture after that one, on its floor or the next; null after the last, and for an unknown number.
std::shared_ptr<MapValue> GetNextMapValue(int mapNo);

/// Puts the price of each floor that progress does not open on one of its pictures, in memory only.
void SetStageOpenCondition();
/// Applies the open rule to every open floor, and saves when a picture has opened.
void CheckStageThatNeedOpen();
/// The open rule: unless an open picture waits to be cleared, it opens the first whose condition is met.
/// Gives that picture's progress, or null.
StageEntity* GetMapValueThatNeedOpen(const FloorValue& floor);

/// The first floor whose completion has yet to be shown; null when there is none.
std::shared_ptr<FloorValue> GetNewCompleteFloor();
void ClearAllEvent();

// Every floor is open from the start, so none is ever released.
inline std::shared_ptr<FloorValue> GetNewReleaseFloor() {
    return nullptr;
}
inline void ReleaseVIPFloor(int /*count*/) {}

} // namespace Kelmo::FloorService
