#include "Engine/Scene/Resources.h"

#include "Engine/Host/Host.h"
#include "Engine/Scene/AppInfo.h"
#include "Engine/Scene/World.h"

#include <fmt/format.h>

#include <map>

namespace Kelmo::Resources {
namespace {

using FilesByStem = std::map<std::string, Path, std::less<>>;

struct Template {
    TemplateBuilder build;
    Ref<SceneObject> object;
};

struct Catalog {
    std::map<std::string, FilesByStem, std::less<>> folders;
    std::map<std::string, std::shared_ptr<Referable>, std::less<>> assets;
    std::map<std::string, Template, std::less<>> templates;
};

const FilesByStem& FilesIn(std::string_view folder) {
    const auto [entry, isNew] = Global<Catalog>().folders.try_emplace(std::string(folder));
    if (isNew) {
        for (const Path& file : Host::Current().files->List(AppInfo::Current().assetFolder / folder)) {
            Path& chosen = entry->second[file.stem().string()];
            if (chosen.empty() || file.extension() == ".png") {
                chosen = file;
            }
        }
    }
    return entry->second;
}

} // namespace

std::optional<Path> Find(std::string_view path) {
    const Path parts(path);
    const FilesByStem& files = FilesIn(parts.parent_path().string());
    const auto found = files.find(parts.filename().string());
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> paths;
    for (const auto& [stem, file] : FilesIn(folder)) {
        paths.push_back((Path(folder) / stem).string());
    }
    return paths;
}

std::optional<std::string> ReadText(std::string_view path) {
    const auto file = Find(path);
    return file ? std::optional(Host::Current().files->Read(*file)) : std::nullopt;
}

void RegisterAsset(std::string path, std::shared_ptr<Referable> asset) {
    Global<Catalog>().assets.insert_or_assign(std::move(path), std::move(asset));
}

Ref<Referable> LoadAsset(std::string_view path) {
    const auto& assets = Global<Catalog>().assets;
    const auto found = assets.find(path);
    return found == assets.end() ? nullptr : found->second.get();
}

void RegisterTemplate(std::string path, TemplateBuilder builder) {
    Global<Catalog>().templates.insert_or_assign(std::move(path), Template{std::move(builder)});
}

SceneObject& LoadTemplate(std::string_view path) {
    auto& templates = Global<Catalog>().templates;
    const auto found = templates.find(path);
    if (found == templates.end()) {
        throw std::out_of_range(fmt::format("There is no template '{}'", path));
    }
    Template& entry = found->second;
    if (!entry.object) {
        SceneObject& root = Global<World>().TemplateRoot().CreateChild(Path(path).filename().string());
        entry.build(root);
        entry.object = root;
    }
    return *entry.object;
}

} // namespace Kelmo::Resources
