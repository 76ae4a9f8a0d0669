#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/AppInfo.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Redraw.h"

namespace Kelmo {

/// An orthographic view of the world, centred on its object. Without a live camera the world's origin is in the middle
/// of the screen, a world unit is a screen unit, and the background is black.
class Camera : public Component {
public:
    /// The live camera that was enabled last, through which the world is seen; null when there is none.
    static Camera* Main();

    /// The part of the world that is on the screen.
    static Rect VisibleRect();
    /// Screen points are screen units from the lower-left corner.
    static Vec2 ScreenToWorld(Vec2 point);
    static Vec2 WorldToScreen(Vec2 point);

    /// Half the visible height, in world units.
    Shown<float> orthographicSize = static_cast<float>(AppInfo::Current().screenSize.y) / 2;
    Shown<Color> backgroundColor = Colors::BLACK;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Kelmo
