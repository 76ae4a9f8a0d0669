/*
 * Prepares saves and settings, then starts the game on them. An edit relaunches the application
 * without starting the game, so the tables are changed while no scene plays; Launch relaunches
 * again and plays on what was saved.
 */
#include "Play/Player/Playthrough.h"

#include "Play/Player/Saves.h"
#include "Scripts/Data/Stage/StageModel.h"

namespace Kelmo {

void Playthrough::Launch(FirstScreen first) {
    Relaunch();
    StartGame(first);
    player.Idle();
}

void Playthrough::EditSaves(const std::function<void()>& edit) {
    Relaunch();
    LoadTables(*this);
    edit();
}

void Playthrough::GiveProgress(int clearedCount, int grade) {
    EditSaves([=] { SaveProgress(clearedCount, grade); });
}

void Playthrough::SetRemoteConfig(std::string_view json) {
    const Path source = dataFolder.Get() / "tuning.json";
    PosixFileSystem().Replace(source, json);
    // The setting holds the path of the file, not the JSON itself.
    settings.values["remote_config.source"] = source.string();
}

void Playthrough::GiveGame(int mapNo, int grade, int pieceCount) {
    EditSaves([=] { StageService::Create(mapNo, grade, pieceCount); });
}

} // namespace Kelmo
