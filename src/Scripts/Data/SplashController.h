#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/Startup/SplashBase.h"

namespace Kelmo {

/// The game's half of the start: it loads the tables, starts the services and opens the next scene. When that fails
/// it says so in `errorText` and goes no further.
class SplashController : public SplashBaseAsync {
public:
    /// Optional, and never shown or hidden from here. A pause while it is active is reported.
    Ref<SceneObject> errorPopup;
    Ref<Text> errorText;
    std::string nextScene = "Game";

protected:
    void OnSetup() override {}
    Task<> OnLoadedTableServiceAsync() override;
    Task<> OnFailedToLoadAsync(Result result) override;

    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    void ShowTableFailure(const Result& result);

    bool isShowingDetails = false;
};

} // namespace Kelmo
