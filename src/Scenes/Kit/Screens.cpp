/*
 * Makes the frame that scenes and dialogs are built on: camera and canvas, shaded panel, title,
 * and the list of objects to set up. `Canvas` comes first, because screens hang from the node it
 * returns. `InitializeInOrder` comes last, because it lists what the subtree holds at that moment.
 */
#include "Scenes/Kit/Screens.h"

#include "Engine/Render/Camera.h"
#include "Runtime/Camera/CameraScaler.h"
#include "Runtime/Startup/ClassInitializer.h"
#include "Runtime/Startup/IClassInitializerObject.h"

namespace Kelmo {

Node Canvas(Node root) {
    const auto camera = Make<Camera>(root, "Camera");
    camera->backgroundColor = Theme::CREAM;
    auto& scaler = camera.Add<CameraScaler>();
    const Node canvas = Group(root, "Canvas").Size(Theme::REFERENCE_SIZE);
    scaler.mainCamera = camera;
    scaler.referenceResolution = Theme::REFERENCE_SIZE;
    scaler.manageFullSizeRect = {canvas};
    return canvas;
}

// Takes at most one initializer from each object. The cast leads from the interface to the
// component and so to its object; objects without one give null and are skipped.
void InitializeInOrder(Node root) {
    std::vector<ClassInitializerObjectInfo> objects;
    root->VisitSubtree([&](const SceneObject& object) {
        if (auto* first = dynamic_cast<Component*>(object.GetComponent<IClassInitializerObject>())) {
            objects.push_back({first->Object()});
        }
    });
    Make<ClassInitializer>(root, "ClassInitializer")->initObjects = std::move(objects);
}

Node DialogPanel(Node screen, Vec2 size) {
    Fill(screen, Theme::SHADE).Named("Shade").Stretch().Solid();
    return Picture(screen, "UI/dialog").Size(size).Solid();
}

NodeOf<Text> PanelTitle(Node panel, std::string_view translationId) {
    constexpr float SIDE_ROOM = 96;
    const auto title = Label(panel, Theme::TITLE, translationId).DockTop(68).At(0, -20);
    // The title spans the panel less 96 at each side: 408 units on a panel 600 wide.
    title.Object().SetSizeDelta({-2 * SIDE_ROOM, title.Object().SizeDelta().y});
    title->style.Edit().wraps = false;
    return title;
}

} // namespace Kelmo
