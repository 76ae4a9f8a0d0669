/*
 * Keeps the enabled cameras in the order of their enabling and converts points between screen and
 * world through the visible rectangle of the last one, so that disabling it hands the view back to
 * the one before.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Scene/SceneObject.h"

namespace Kelmo {
namespace {

struct LiveCameras {
    std::vector<Ref<Camera>> list;
};

Vec2 ScreenSize() {
    return AppInfo::Current().screenSize;
}

} // namespace

Camera* Camera::Main() {
    const auto& cameras = Global<LiveCameras>().list;
    return cameras.empty() ? nullptr : cameras.back().Get();
}

Rect Camera::VisibleRect() {
    const Camera* camera = Main();
    const Vec2 center = camera ? camera->Object().WorldPosition() : Vec2{};
    // On a screen of 800 by 600, an orthographic size of 3 gives the factor 3 / 600 and so a half
    // extent of 4 by 3.
    const Vec2 half = ScreenSize() * (camera ? camera->orthographicSize / ScreenSize().y : 0.5f);
    return {center - half, center + half};
}

Vec2 Camera::ScreenToWorld(Vec2 point) {
    const Rect view = VisibleRect();
    return view.min + point * (view.Size() / ScreenSize());
}

Vec2 Camera::WorldToScreen(Vec2 point) {
    const Rect view = VisibleRect();
    return (point - view.min) * (ScreenSize() / view.Size());
}

void Camera::OnEnable() {
    Global<LiveCameras>().list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Global<LiveCameras>().list, Ref<Camera>(this));
}

} // namespace Kelmo
