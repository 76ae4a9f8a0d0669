/*
 * Trims the loaded map data to one difficulty when a tuning constant asks for it, and tells of
 * pauses and the quit. The trimming walks the maps listed by each floor and changes the entries
 * that GameService hands out, so it has to run after the tables are loaded.
 */
#include "Scripts/Util/SDKManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Time.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/UIFlow/UIFlow.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {

void SDKManager::setupABTestOnlyOnedifficulty() {
    if (!GameService::Constant().IsOneDifficulty.AsBool()) {
        return;
    }
    for (const auto& floor : GameService::Instance().FloorTable) {
        for (const auto& mapNo : floor->Maps) {
            setMapToOneDefficulty(mapNo->AsInt(), 1);
        }
    }
}

void SDKManager::setMapToOneDefficulty(int mapNo, int grade) {
    const auto map = GameService::Instance().FindMap(mapNo);
    if (!map) {
        Log::Info("{} is null", mapNo);
    } else if (map->ListViewSize.X() > 1) {
        Log::Info("{} is big", mapNo);
    } else {
        map->GradeList.Clear();
        map->GradeList.Emplace(grade);
    }
}

void SDKManager::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        Log::Info("[SDKManager] The application pauses");
    }
}

void SDKManager::OnApplicationQuit() {
    // UIFlow is asked for its instance only once it exists. Without it, or with no current screen,
    // the event reports "None".
    const IUIFlowObject* screen = UIFlow::IsCreated() ? UIFlow::Instance().CurrentUI() : nullptr;
    Analytics::Event(
        "Quit", {{"CurrentUI", screen ? screen->ScreenObject().name : "None"}, {"Time", Time::Current().frameCount}});
}

} // namespace Kelmo
