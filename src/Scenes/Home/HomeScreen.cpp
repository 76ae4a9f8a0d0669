#include "Scenes/Home/HomeScreen.h"

#include "Scenes/Kit/Screens.h"
#include "Scenes/Splash/TitlePicture.h"

namespace Kelmo {

void BuildHomeScreen(Node canvas, Ref<MenuBarController> menuBar, Ref<LocalAdsController> localAds) {
    const auto home = ScreenRoot<HomeController>(canvas, Depth::HOME);
    BuildTitlePicture(home);
    // The museum follows it up at a distance, which the carpet bridges.
    Fill(home, Theme::CARPET).DockBottom(200).Pivot(Corner::TOP).At(0, 1);
    home->background = Fill(canvas, Theme::CREAM).Named("Backdrop").Size(1, 1).Sorted(Depth::BACKDROP);
    home->canvas = canvas;
    home->menuBar = std::move(menuBar);
    home->localAds = std::move(localAds);
}

} // namespace Kelmo
