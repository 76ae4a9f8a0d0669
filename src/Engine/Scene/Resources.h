#pragma once

#include "Engine/Host/IFileSystem.h"
#include "Engine/Scene/SceneObject.h"

#include <functional>
#include <optional>

/// What ships with the game, by path below the assets folder, without extension: "Data/MapValue".
namespace Kelmo::Resources {

/// The resource's file, whatever its extension; a PNG is preferred to a file of another kind.
std::optional<Path> Find(std::string_view path);
/// The paths of the resources directly inside a folder, sorted.
std::vector<std::string> List(std::string_view folder);
std::optional<std::string> ReadText(std::string_view path);

/// A data asset is an object that is authored in code and shared by all who load it.
void RegisterAsset(std::string path, std::shared_ptr<Referable> asset);
/// Empty when nothing is registered there. `As` gives the asset's own type.
Ref<Referable> LoadAsset(std::string_view path);

/// Fills in the template's root object.
using TemplateBuilder = std::function<void(SceneObject& root)>;

void RegisterTemplate(std::string path, TemplateBuilder builder);
/// An object that never wakes and is there to be copied; built on first use. An unknown path throws.
SceneObject& LoadTemplate(std::string_view path);

} // namespace Kelmo::Resources
