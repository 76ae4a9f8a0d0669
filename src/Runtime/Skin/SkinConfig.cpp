/*
 * Looks up a skin's colours by part name and builds its resource paths, such as
 * "Skins/Dark/Button".
 */
#include "Runtime/Skin/SkinConfig.h"

#include "Engine/Core/Log.h"

namespace Kelmo {

Color SkinScriptableData::GetColor(std::string_view partsName) const {
    // The match is exact, and the first of two equal names wins.
    const auto found = std::ranges::find(Colors, partsName, &SkinColor::Name);
    if (found == Colors.end()) {
        Log::Error("not found color {}", partsName);
        return Kelmo::Colors::WHITE;
    }
    return found->Color;
}

std::string SkinConfig::PathOf(std::string_view name) const {
    return fmt::format("{}/{}/{}", SkinPath, SkinName, name);
}

Color SkinConfig::GetColor(std::string_view partsName) const {
    // Without data an empty table answers, which logs the same error and gives white.
    return SkinData ? SkinData->GetColor(partsName) : SkinScriptableData().GetColor(partsName);
}

} // namespace Kelmo
