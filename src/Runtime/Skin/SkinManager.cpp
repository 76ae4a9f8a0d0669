/*
 * Keeps one controller per group name in a global map and dresses the objects that have joined
 * each controller. A waking manager makes a controller for each listed config and loads its skin;
 * objects join through `AddSkinObject`, and a later `Load` dresses them again before it raises
 * `OnChangedSkin`. When a name is listed again the map gets a new controller, while pointers
 * handed out earlier still lead to the old one.
 */
#include "Runtime/Skin/SkinManager.h"

#include "Engine/Core/Registry.h"
#include "Engine/Scene/Resources.h"
#include "Runtime/Skin/SkinBase.h"

#include <fmt/format.h>

#include <map>

namespace Kelmo {
namespace {

struct Groups {
    std::map<std::string, std::shared_ptr<SkinController>, std::less<>> skinControllers;
};

} // namespace

void SkinController::Init(SkinConfig newConfig) {
    config = std::move(newConfig);
    Load(config.SkinName);
}

void SkinController::Load(std::string skinName) {
    // On a new controller the optional is empty and equals no string, so the first load always
    // goes through.
    if (applyedSkinName == skinName) {
        return;
    }
    applyedSkinName = config.SkinName = std::move(skinName);
    config.SkinData = Resources::LoadAsset(config.PathOf("SkinData")).As<SkinScriptableData>();
    // An object that was destroyed without ever waking could not take itself off the list.
    std::erase(SkinObjetList, nullptr);
    // Walks a copy, so that an object may join or leave the group while it is being dressed.
    for (const Ref<SkinBase>& skinObject : std::vector(SkinObjetList)) {
        skinObject->ApplySkinAndSaveLastConfig(config);
    }
    OnChangedSkin();
}

void SkinController::AddSkinObject(SkinBase& skinObject) {
    SkinObjetList.emplace_back(skinObject);
    skinObject.ApplySkinAndSaveLastConfig(config);
}

void SkinController::RemoveSkinObject(SkinBase& skinObject) {
    if (const auto found = std::ranges::find(SkinObjetList, Ref<SkinBase>(skinObject)); found != SkinObjetList.end()) {
        SkinObjetList.erase(found);
    }
}

std::shared_ptr<SkinController> SkinManager::Get(std::string_view groupName) {
    const auto& controllers = Global<Groups>().skinControllers;
    const auto found = controllers.find(groupName);
    if (found == controllers.end()) {
        throw std::out_of_range(fmt::format("Need Config at SkinManager.SkinConfigList, groupName: {}", groupName));
    }
    return found->second;
}

void SkinManager::Awake() {
    for (const SkinConfig& config : SkinConfigList) {
        const auto controller = std::make_shared<SkinController>();
        Global<Groups>().skinControllers.insert_or_assign(config.GroupName, controller);
        // No object has joined yet, so this load dresses nothing; it fetches the data that
        // `AddSkinObject` applies later.
        controller->Init(config);
    }
}

} // namespace Kelmo
