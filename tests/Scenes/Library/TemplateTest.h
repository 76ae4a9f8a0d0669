/*
 * Base fixture that puts templates on a canvas in a scene of their own. Show loads the stored
 * table first, then the scene, and runs frames so that components have started before a test looks
 * at them. TapOn finds an object by name and taps its centre.
 */
#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Scenes/Kit/Screens.h"
#include "Support/AppTest.h"

namespace Kelmo {

/// Shows templates in a scene of their own.
class TemplateTest : public AppTest {
protected:
    void Show(const std::function<void(Node canvas)>& build) {
        Await(TableService::LoadAsync());
        SceneManager::Register("Templates", [build](SceneObject& root) {
            // Made before the templates, so that it exists when they are built.
            Make<TranslateManager>(root, "TranslateManager");
            build(Canvas(root));
        });
        Await(SceneManager::LoadScene("Templates"));
        RunFrames();
    }

    void TapOn(std::string_view name) {
        Tap(Camera::WorldToScreen(Ref<SceneObject>(SceneManager::FindObject(name))->WorldRect().Center()));
    }
};

} // namespace Kelmo
