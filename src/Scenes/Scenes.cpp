#include "Scenes/Scenes.h"

#include "Engine/Scene/SceneManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/Splash/SplashScene.h"

namespace Kelmo {

void StartGame(FirstScreen /*first*/) {
    SceneManager::Register("Splash", [](Node root) { BuildSplashScene(root, "Game"); });
    SceneManager::Register("Game", BuildGameScene);
    SceneManager::LoadScene("Splash");
}

} // namespace Kelmo
