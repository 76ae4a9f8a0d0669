/*
 * Writes a player's progress straight into the tables, without any play. LoadTables has to succeed
 * first; SaveProgress then marks pictures from the front of the map table and saves stages, floors
 * and tutorial steps.
 */
#include "Play/Player/Saves.h"

#include "Runtime/DB/Core/TableService.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/UI/Home/AttendanceManager.h"

namespace Kelmo {
namespace {

constexpr int BOTH_WRONG_PIECE_STEPS = 2;

void SaveTutorialAsSeen() {
    PrefsService& prefs = PrefsService::Instance();
    for (const auto& step : {prefs.DragTutorial, prefs.BackTutorial, prefs.ScrollTutorial, prefs.HintTutorial}) {
        step->SetAsInt(1);
    }
    prefs.QuestionTutorial->SetAsInt(BOTH_WRONG_PIECE_STEPS);
    prefs.Save();
}

void MarkCleared(const MapValue& map, int grade) {
    StageEntity& progress = map.Entity();
    // A picture that lacks the asked grade is cleared at its first one: asked for 3, a picture
    // with grade 1 alone is cleared at 1.
    const int played = progress.getGradeIndex(grade) >= 0 ? grade : map.GradeList[0]->AsInt();
    progress.SetClear(played);
    progress.ClearGradeMax.SetAsInt(played);
    progress.IsOpend.SetAsBool(true);

    const auto floor = map.GetFloor();
    floor->Entity().IsOpend.SetAsBool(true);
    // Asked after the clear is set, so that the last picture of a floor can complete it.
    floor->Entity().IsCompleted.SetAsBool(floor->IsCompleted());
}

} // namespace

void LoadTables(Driver& driver) {
    if (!driver.Await(TableService::LoadAsync()).IsSuccess() ||
        !driver.Await(GameService::Instance().LoadTablesAsync()).IsSuccess()) {
        throw std::runtime_error("The tables did not load");
    }
}

void SaveProgress(int clearedCount, int grade) {
    GameService& game = GameService::Instance();
    // The first picture is opened even when the count is 0 and the loop marks nothing.
    game.MapTable[0]->Entity().IsOpend.SetAsBool(true);
    for (int index = 0; index < clearedCount; ++index) {
        MarkCleared(*game.MapTable[index], grade);
    }
    game.StageTable.Save();
    game.FloorEntity.Save();
    SaveTutorialAsSeen();
    AttendanceManager::Instance().Reset(0);
}

} // namespace Kelmo
