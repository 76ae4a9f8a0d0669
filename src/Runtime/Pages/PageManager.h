#pragma once

#include "Runtime/Pages/PageController.h"
#include "Runtime/Singleton/ComponentSingleton.h"

namespace Kelmo {

/// The stack of page scenes, loaded one over another, each with its `PageController`. Scenes are told apart by name,
/// so none may be on the stack twice. An open parameter goes to the base page of the scene that is loaded.
class PageManager : public ComponentSingleton<PageManager> {
public:
    /// Hides the active scene and loads another over it.
    Task<> SceneEnterAsync(std::string sceneName, std::any openParam = {});
    /// Loads a scene and then unloads the active one, whose pages are not closed.
    Task<> SceneReplaceAsync(std::string sceneName, std::any openParam = {});
    /// Closes the current page, unloads its scene and shows the one beneath, whose page is opened again only when there
    /// is an open parameter. When there is no scene beneath, or the page fails to close, the scene stays in front.
    Task<> SceneBackAsync(std::any openParam = {}, std::any closeParam = {});

    /// In place of all loaded scenes. The stack is left as it is.
    static void LoadScene(std::string sceneName);

    bool HasController() const { return !sceneStack.empty() && sceneStack.back().controller; }
    /// Throws when there is none.
    PageController& CurrentController() const { return ControllerAt(0); }
    void LogScene() const;

    // For a controller that wakes.
    void AddController(PageController& controller) { sceneStack.push_back({controller, controller.SceneName}); }
    std::any PopSceneTransitionParameter() { return std::exchange(sceneTransitionParameter, {}); }

    void OnCreatedSingleton() override { Object().name = "PageManager"; }

private:
    struct StackedScene {
        Ref<PageController> controller;
        /// Still known after `LoadScene` has taken the controller away.
        std::string name;
    };

    /// So many places below the top.
    PageController& ControllerAt(size_t depth) const;

    /// The scene in front is last.
    std::vector<StackedScene> sceneStack;
    std::any sceneTransitionParameter;
};

} // namespace Kelmo
