#include "Scenes/Splash/SplashScene.h"

#include "Scenes/Kit/Screens.h"
#include "Scenes/Splash/TitlePicture.h"

namespace Kelmo {

void BuildSplashScene(Node root) {
    const Node canvas = Canvas(root);
    BuildTitlePicture(canvas);
}

} // namespace Kelmo
