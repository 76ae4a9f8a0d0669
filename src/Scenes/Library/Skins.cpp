/*
 * Registers the colours of two skins as assets and makes the manager that uses them. `ConfigOf`
 * describes a skin both for registering and for the manager, so the two agree on its path. The
 * skins are registered before the manager exists.
 */
#include "Scenes/Library/Skins.h"

#include "Engine/Scene/Resources.h"
#include "Scenes/Kit/Theme.h"

namespace Kelmo {
namespace {

SkinConfig ConfigOf(std::string skinName) {
    return {.GroupName = SKIN_GROUP, .SkinPath = "Sprites/Library/Skins", .SkinName = std::move(skinName)};
}

void RegisterSkin(std::string name, Color panel, Color text, Color accent) {
    const auto data = std::make_shared<SkinScriptableData>();
    data->Colors = {{"Panel", panel}, {"Text", text}, {"Accent", accent}};
    Resources::RegisterAsset(ConfigOf(std::move(name)).PathOf("SkinData"), data);
}

} // namespace

Ref<SkinManager> BuildSkins(Node root) {
    RegisterSkin("Day", Theme::PAPER, Theme::INK, Theme::CORAL);
    RegisterSkin("Night", Theme::INK, Theme::CREAM, Theme::GOLD);
    const auto manager = Make<SkinManager>(root, "SkinManager");
    // "Night" is registered but not listed here.
    manager->SkinConfigList = {ConfigOf("Day")};
    return manager;
}

} // namespace Kelmo
