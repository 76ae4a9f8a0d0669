#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Scene/SceneObject.h"

#include <functional>

/// Loads scenes by name. Loads and unloads happen at the end of the frame, in the order asked; their tasks end then.
namespace Kelmo::SceneManager {

/// Makes the scene's objects under `root`. None of them wakes before it returns.
using Builder = std::function<void(SceneObject& root)>;
using ObjectTest = std::function<bool(const SceneObject&)>;

void Register(std::string name, Builder builder);

/// In place of every loaded scene. An unknown name throws at once.
Task<> LoadScene(std::string name);
/// Beside the loaded scenes; the active scene stays the active one.
Task<> LoadSceneAdditive(std::string name);
Task<> UnloadScene(std::string name);

/// The scene that new objects join; empty before the first load.
std::string ActiveScene();
void SetActiveScene(std::string_view name);
/// Throws when the scene is not loaded.
std::vector<Ref<SceneObject>> RootObjects(std::string_view name);

/// The scene that holds the object; empty for a template and for an object that is kept across loads.
std::string SceneOf(const SceneObject& object);

/// The first active object of that name, or that passes the test, in any scene.
SceneObject* FindObject(std::string_view name);
SceneObject* FindObject(const ObjectTest& isWanted);

/// For the frame loop.
void ApplyRequests();

} // namespace Kelmo::SceneManager
