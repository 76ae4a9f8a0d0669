#include "Engine/Scene/SceneManager.h"

#include "Engine/Core/Registry.h"
#include "Engine/Scene/World.h"

#include <fmt/format.h>

#include <map>
#include <span>

namespace Kelmo::SceneManager {
namespace {

struct Request {
    std::function<void()> apply;
    TaskSource<> done;
};

struct State {
    std::map<std::string, Builder, std::less<>> builders;
    std::vector<Request> requests;
};

Task<> Enqueue(std::function<void()> apply) {
    return Global<State>().requests.emplace_back(Request{std::move(apply)}).done.GetTask();
}

const Builder& BuilderOf(std::string_view name) {
    const auto& builders = Global<State>().builders;
    const auto found = builders.find(name);
    if (found == builders.end()) {
        throw std::out_of_range(fmt::format("There is no scene '{}'", name));
    }
    return found->second;
}

std::span<const std::unique_ptr<SceneObject>> LoadedScenes() {
    const std::span roots(Global<World>().Roots());
    return roots.first(roots.size() - 1);
}

SceneObject& RootOf(std::string_view name) {
    for (const auto& root : LoadedScenes()) {
        if (root->name == name) {
            return *root;
        }
    }
    throw std::out_of_range(fmt::format("The scene '{}' is not loaded", name));
}

SceneObject* FindBelow(const SceneObject& parent, const ObjectTest& isWanted) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        if (SceneObject* match = isWanted(*child) ? child.get() : FindBelow(*child, isWanted)) {
            return match;
        }
    }
    return nullptr;
}

} // namespace

void Register(std::string name, Builder builder) {
    Global<State>().builders.insert_or_assign(std::move(name), std::move(builder));
}

Task<> LoadScene(std::string name) {
    return Enqueue([name, build = BuilderOf(name)] {
        auto& world = Global<World>();
        for (const auto& root : LoadedScenes()) {
            world.DestroyLater(*root);
        }
        world.DestroyDoomed();
        world.AddScene(name, build);
    });
}

Task<> LoadSceneAdditive(std::string name) {
    return Enqueue([name, build = BuilderOf(name)] { Global<World>().AddScene(name, build); });
}

Task<> UnloadScene(std::string name) {
    return Enqueue([name = std::move(name)] {
        auto& world = Global<World>();
        world.DestroyLater(RootOf(name));
        world.DestroyDoomed();
        if (ActiveScene().empty() && !LoadedScenes().empty()) {
            world.SetActiveRoot(*LoadedScenes().back());
        }
    });
}

std::string ActiveScene() {
    const auto& world = Global<World>();
    return &world.ActiveRoot() == &world.PersistentRoot() ? "" : world.ActiveRoot().name;
}

void SetActiveScene(std::string_view name) {
    Global<World>().SetActiveRoot(RootOf(name));
}

std::vector<Ref<SceneObject>> RootObjects(std::string_view name) {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& child : RootOf(name).Children()) {
        objects.emplace_back(*child);
    }
    return objects;
}

std::string SceneOf(const SceneObject& object) {
    const SceneObject* top = &object;
    while (top->Parent()) {
        top = top->Parent();
    }
    for (const auto& root : LoadedScenes()) {
        if (root.get() == top || std::ranges::count(root->Children(), top, &std::unique_ptr<SceneObject>::get) > 0) {
            return root->name;
        }
    }
    return "";
}

SceneObject* FindObject(std::string_view name) {
    return FindObject([name](const SceneObject& object) { return object.name == name; });
}

SceneObject* FindObject(const ObjectTest& isWanted) {
    for (const auto& root : Global<World>().Roots()) {
        if (SceneObject* match = FindBelow(*root, isWanted)) {
            return match;
        }
    }
    return nullptr;
}

void ApplyRequests() {
    for (const Request& request : std::exchange(Global<State>().requests, {})) {
        try {
            request.apply();
            request.done.SetResult();
        } catch (...) {
            request.done.SetException(std::current_exception());
        }
    }
}

} // namespace Kelmo::SceneManager
