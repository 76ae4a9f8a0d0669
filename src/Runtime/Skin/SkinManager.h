#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Skin/SkinConfig.h"

#include <optional>

namespace Kelmo {

class SkinBase;

/// One group of skinned objects and the skin that they wear.
class SkinController {
public:
    void Init(SkinConfig newConfig);
    /// Dresses every object of the group in that skin, unless it is the present one.
    void Load(std::string skinName);

    /// The object is dressed at once.
    void AddSkinObject(SkinBase& skinObject);
    void RemoveSkinObject(SkinBase& skinObject);

    const SkinConfig& Config() const { return config; }

    /// After a new skin has been applied.
    Callbacks<> OnChangedSkin;

private:
    std::optional<std::string> applyedSkinName;
    std::vector<Ref<SkinBase>> SkinObjetList;
    SkinConfig config;
};

/// Sets up its groups when it wakes. They outlast its scene, until another manager lists the same name.
class SkinManager : public Component {
public:
    /// Throws for a group that no manager has listed.
    static std::shared_ptr<SkinController> Get(std::string_view groupName);

    std::vector<SkinConfig> SkinConfigList;

protected:
    WakeOrder GetWakeOrder() const override { return WakeOrder::First; }
    void Awake() override;
};

} // namespace Kelmo
