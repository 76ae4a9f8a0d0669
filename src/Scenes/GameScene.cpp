#include "Scenes/GameScene.h"

#include "Scenes/Kit/Screens.h"
#include "Scenes/Managers.h"

namespace Kelmo {

void BuildGameScene(Node root) {
    const Node canvas = Canvas(root);
    [[maybe_unused]] const Managers managers = BuildManagers(root, canvas);

    // Screens are set up in the order in which they are built; the home screen opens at once, so it comes last.

    InitializeInOrder(root);
}

} // namespace Kelmo
