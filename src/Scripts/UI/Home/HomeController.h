#pragma once

#include "Runtime/UIFlow/Screen.h"

namespace Kelmo {

class LocalAdsController;
class MenuBarController;

/// The base screen of the game. It starts the scene's services, and whenever it opens it sends the player on: into
/// the saved game, else to the museum, else, on the first launch, into the first picture.
class HomeController : public Screen {
public:
    void Initialize() override;
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    OnCloseUIResult OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback, const std::any& parameter) override;

    /// Enters the museum.
    void OnClickedStartButton();

    /// A drawing one unit square, which is scaled to lie behind every screen.
    Ref<SceneObject> background;
    Ref<SceneObject> canvas;
    Ref<MenuBarController> menuBar;
    Ref<LocalAdsController> localAds;

protected:
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    void InstallFlowHooks();
    void SetUpHouseAds();

    void Route();
    void ResumeSavedGame();
    void StartFirstPicture();
    OnCloseUIResult CloseTowardGame(Action<> finishCallback);

    /// The picture that the player was last sent into.
    int autoStartMapNo = 0;
};

} // namespace Kelmo
