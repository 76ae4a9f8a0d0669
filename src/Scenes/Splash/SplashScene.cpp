/*
 * Builds the splash scene: a controller that knows the next scene, the title picture, and a line
 * for errors.
 */
#include "Scenes/Splash/SplashScene.h"

#include "Scenes/Kit/Screens.h"
#include "Scenes/Splash/TitlePicture.h"
#include "Scripts/Data/SplashController.h"

namespace Kelmo {

void BuildSplashScene(Node root, std::string nextScene) {
    const auto splash = ScreenRoot<SplashController>(Canvas(root));
    splash->nextScene = std::move(nextScene);
    BuildTitlePicture(splash);
    // Made after the title picture so that it lies in front of it.
    splash->errorText = Label(splash, Theme::BODY).Named("errorText").Tint(Theme::CARPET).Size(680, 180).At(0, 535);
}

} // namespace Kelmo
