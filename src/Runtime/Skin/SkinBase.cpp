/*
 * Joins its group's manager once, on start or when a part is first set, and leaves it on
 * destruction. `groupName` has to stay the same in between, since leaving looks the manager up by
 * it again.
 */
#include "Runtime/Skin/SkinBase.h"

#include "Runtime/Skin/SkinManager.h"

namespace Kelmo {

SkinBase& SkinBase::operator=(const SkinBase& other) {
    // `isInit` and `lastConfig` are left out: with `isInit` copied, the target could skip joining.
    Component::operator=(other);
    groupName = other.groupName;
    partsName = other.partsName;
    isAutoInitSkin = other.isAutoInitSkin;
    return *this;
}

void SkinBase::ApplySkinAndSaveLastConfig(const SkinConfig& config) {
    applySkin(config);
    lastConfig = config;
}

void SkinBase::SetPartsName(std::string name) {
    initSkin();
    partsName = std::move(name);
    applySkin(lastConfig);
}

void SkinBase::Start() {
    if (isAutoInitSkin) {
        initSkin();
    }
}

void SkinBase::OnDestroy() {
    if (isInit) {
        SkinManager::Get(groupName)->RemoveSkinObject(*this);
    }
}

void SkinBase::initSkin() {
    if (!isInit) {
        SkinManager::Get(groupName)->AddSkinObject(*this);
        isInit = true;
    }
}

} // namespace Kelmo
