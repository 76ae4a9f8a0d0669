#pragma once

#include "Engine/Scene/AppInfo.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"

namespace Kelmo {

/// A child of that size, centred `position` away from its parent's centre.
inline SceneObject& AddBox(SceneObject& parent, Vec2 size, Vec2 position = {}) {
    SceneObject& box = parent.CreateChild("Box");
    box.SetSize(size);
    box.SetAnchoredPosition(position);
    return box;
}

/// The same with a plain image, so that it takes hits.
inline SceneObject& AddPanel(SceneObject& parent, Vec2 size, Vec2 position = {}) {
    SceneObject& panel = AddBox(parent, size, position);
    panel.AddComponent<Image>();
    return panel;
}

/// Where a point of the world is on the screen while there is no camera.
inline Vec2 OnScreen(Vec2 worldPoint) {
    return worldPoint + Vec2(AppInfo::Current().screenSize) / 2.0f;
}

} // namespace Kelmo
