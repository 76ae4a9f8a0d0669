#include "Scenes/Home/HomeScreen.h"

#include "Scenes/Kit/Screens.h"
#include "Scenes/Splash/TitlePicture.h"

namespace Kelmo {

void BuildHomeScreen(Node canvas, Ref<MenuBarController> menuBar, Ref<LocalAdsController> localAds) {
    const auto home = ScreenRoot<HomeController>(canvas);
    BuildTitlePicture(home);
    home->background = Fill(canvas, Theme::CREAM).Named("Backdrop").Size(1, 1).Sorted(Depth::BACKDROP);
    home->canvas = canvas;
    home->menuBar = std::move(menuBar);
    home->localAds = std::move(localAds);
}

} // namespace Kelmo
