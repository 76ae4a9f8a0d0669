#pragma once

#include "Runtime/Skin/SkinManager.h"
#include "Scenes/Kit/Node.h"

namespace Kelmo {

inline constexpr const char* SKIN_GROUP = "Theme";

/// Packages the skins "Day" and "Night" and places the manager of `SKIN_GROUP`, which begins with the first.
/// Each has the colours "Panel", "Text" and "Accent" and the sprite "Emblem".
Ref<SkinManager> BuildSkins(Node root);

/// Adds a skin object of that kind and part to the node; the caller hands it its target.
template <class Kind>
Kind& Skinned(Node node, std::string partsName) {
    Kind& skin = node.Add<Kind>();
    skin.groupName = SKIN_GROUP;
    skin.partsName = std::move(partsName);
    return skin;
}

} // namespace Kelmo
