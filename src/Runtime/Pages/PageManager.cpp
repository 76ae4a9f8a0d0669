/*
 * Moves between page scenes by pairing additive loads and unloads with a stack. Entering or
 * replacing asks for the load and leaves the open parameter in one shared slot, for the controller
 * that wakes and adds itself to the stack. Going back pops the top entry, closes its page, unloads
 * its scene and shows the one beneath. A scene is put on the stack by its controller through
 * `AddController`, not by the enter and replace methods here.
 */
#include "Runtime/Pages/PageManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"

#include <ranges>

namespace Kelmo {
namespace {

void ShowScene(std::string_view name, bool isShown) {
    for (const Ref<SceneObject>& object : SceneManager::RootObjects(name)) {
        object->SetActive(isShown);
    }
}

} // namespace

// A load is asked for first: it happens only at the end of the frame, but an unknown name fails at once.

Task<> PageManager::SceneEnterAsync(std::string sceneName, std::any openParam) {
    const Task<> load = SceneManager::LoadSceneAdditive(std::move(sceneName));
    // Set only once the load was accepted, so a name that fails leaves the slot, the stack and the
    // active scene as they were.
    sceneTransitionParameter = std::move(openParam);
    if (const std::string covered = SceneManager::ActiveScene(); !covered.empty()) {
        ShowScene(covered, false);
    }
    co_await load;
}

Task<> PageManager::SceneReplaceAsync(std::string sceneName, std::any openParam) {
    if (sceneStack.empty()) {
        throw std::logic_error("[PageManager] There is no scene to replace");
    }
    const Task<> load = SceneManager::LoadSceneAdditive(std::move(sceneName));
    sceneTransitionParameter = std::move(openParam);
    // Popped before the wait, so the new controller lands in the old one's place: [A, B] is [A]
    // during the load and [A, C] once C has added itself.
    sceneStack.pop_back();
    // Read before the wait, as another scene may be active once the load is done.
    const std::string replaced = SceneManager::ActiveScene();
    co_await load;
    co_await SceneManager::UnloadScene(replaced);
}

Task<> PageManager::SceneBackAsync(std::any openParam, std::any closeParam) {
    // Throws for fewer than two entries, before anything has changed, so `back()` below has an
    // entry to read.
    const Ref<PageController> returning = ControllerAt(1);
    const StackedScene leaving = sceneStack.back();
    IPage& leftPage = leaving.controller->CurrentPage();
    // A `type_info` lives as long as the program, so the reference outlasts the page, which goes
    // with its scene.
    const std::type_info& leftPageType = typeid(leftPage);
    const IPage& returningPage = returning->CurrentPage();
    ScenePage destination(returning->SceneName, typeid(returningPage));
    // While the page closes, `CurrentController` is already the returning one. `leaving` is a
    // copy, so a failed close can put the entry back.
    sceneStack.pop_back();

    try {
        co_await leftPage.OnClosedPage(destination, std::move(closeParam));
    } catch (...) {
        sceneStack.push_back(leaving);
        throw;
    }
    co_await SceneManager::UnloadScene(leaving.name);
    SceneManager::SetActiveScene(destination.SceneName);
    ShowScene(destination.SceneName, true);
    if (openParam.has_value()) {
        co_await returning->reopenFromSceneAsync(leaving.name, leftPageType, std::move(openParam));
    }
}

void PageManager::LoadScene(std::string sceneName) {
    SceneManager::LoadScene(std::move(sceneName));
}

void PageManager::LogScene() const {
    Log::Info("[PageManager] LogPage - start");
    for (const StackedScene& scene : std::views::reverse(sceneStack)) {
        Log::Info("{}", scene.name);
    }
    Log::Info("[PageManager] LogPage - finish");
}

PageController& PageManager::ControllerAt(size_t depth) const {
    if (depth >= sceneStack.size()) {
        throw std::logic_error("[PageManager] There are too few page scenes");
    }
    // With three entries, depth 1 gives index 3 - 1 - 1 = 1. The check above keeps the unsigned
    // subtraction from wrapping.
    return *sceneStack[sceneStack.size() - 1 - depth].controller;
}

} // namespace Kelmo
