#pragma once

#include "Engine/UI/Text.h"

namespace Kelmo {

/// A house ad that is shown once: its close button comes after a countdown, and closing destroys it.
class LocalInterstitialController : public Component {
public:
    void Load(int seconds);
    void Show();
    void Close();

    Ref<Text> timeCountText;
    Ref<SceneObject> closeButton;
    Action<> OnClose;

private:
    void ShowCloseButton(bool isShown);

    int time = 0;
};

} // namespace Kelmo
