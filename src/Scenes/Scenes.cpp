/*
 * Names the scenes of the game, ties each to its builder and starts with the splash, which is told
 * where to go next.
 */
#include "Scenes/Scenes.h"

#include "Engine/Scene/SceneManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/MapEditor/EditorScene.h"
#include "Scenes/Splash/SplashScene.h"

namespace Kelmo {

void StartGame(FirstScreen first) {
    // This must match a name registered below.
    const std::string nextScene = first == FirstScreen::MapEditor ? "MapEditor" : "Game";
    // The name is captured by value, because the builder outlives this call.
    SceneManager::Register("Splash", [nextScene](Node root) { BuildSplashScene(root, nextScene); });
    SceneManager::Register("Game", BuildGameScene);
    SceneManager::Register("MapEditor", BuildEditorScene);
    SceneManager::LoadScene("Splash");
}

} // namespace Kelmo
