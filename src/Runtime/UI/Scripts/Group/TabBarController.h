#pragma once

#include "Engine/UI/Button.h"

namespace Kelmo {

/// A row of tabs, each a button and the view that it shows. The scene wires the buttons to `OpenTab`.
class TabBarController : public Component {
public:
    void OpenTab(int index);

    Ref<SceneObject> viewLayer;
    Ref<SceneObject> buttonLayer;
    std::vector<Ref<SceneObject>> viewers;
    std::vector<Ref<Button>> buttons;
    int defaultIndex = 0;
    Action<int> OnChangedTab;

protected:
    void Awake() override { Show(defaultIndex); }

private:
    void Show(int index) const;
};

} // namespace Kelmo
