#include "Scenes/Scenes.h"

#include "Engine/Scene/SceneManager.h"
#include "Scenes/Splash/SplashScene.h"

namespace Kelmo {

void StartGame(FirstScreen /*first*/) {
    SceneManager::Register("Splash", BuildSplashScene);
    SceneManager::LoadScene("Splash");
}

} // namespace Kelmo
