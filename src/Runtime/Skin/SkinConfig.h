#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Ref.h"

#include <string>
#include <vector>

namespace Kelmo {

struct SkinColor {
    std::string Name;
    Kelmo::Color Color;
};

/// A skin's colours: the data asset "SkinData" of its folder.
class SkinScriptableData : public Referable {
public:
    /// For a part that the table lacks, logs an error and gives white.
    Color GetColor(std::string_view partsName) const;

    std::vector<SkinColor> Colors;
};

/// The skin of one group of objects: the resource folder `SkinName` within `SkinPath`.
struct SkinConfig {
    /// The path of one of the skin's resources.
    std::string PathOf(std::string_view name) const;
    /// A skin without its data asset lacks every colour.
    Color GetColor(std::string_view partsName) const;

    std::string GroupName;
    std::string SkinPath;
    std::string SkinName;
    Ref<SkinScriptableData> SkinData;
};

} // namespace Kelmo
