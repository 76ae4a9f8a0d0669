#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Skin/SkinConfig.h"

namespace Kelmo {

/// Keeps something looking as one part of its group's skin says.
class SkinBase : public Component {
public:
    SkinBase() = default;
    /// A copy has yet to join its group.
    SkinBase& operator=(const SkinBase& other);

    void ApplySkinAndSaveLastConfig(const SkinConfig& config);
    /// Joins the group, if it has not yet, and shows that part.
    void SetPartsName(std::string name);

    std::string groupName;
    std::string partsName;
    /// Joins the group when it starts.
    bool isAutoInitSkin = true;

protected:
    virtual void applySkin(const SkinConfig& config) = 0;

    void Start() override;
    void OnDestroy() override;

private:
    void initSkin();

    SkinConfig lastConfig;
    bool isInit = false;
};

} // namespace Kelmo
