#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace Kelmo {

enum class VerticalAlign { Top, Center, Bottom };
enum class HorizonalAlign { Left, Center, Right };

/// Fits a scene's camera so that the designed area is all visible on a screen of any shape, and sizes the scene's
/// panels to the screen. It fits when it wakes and at each setter. Sizes are world units.
class CameraScaler : public Component {
public:
    /// The scaler that woke last; empty once that has gone with its scene.
    static Ref<CameraScaler> Instance();

    /// Added to the size of the full-size panels, as when a banner takes room from them.
    void SetManageFullSizeOffset(Vec2 offset);
    void SetReferenceResolution(Vec2 size);

    /// The action runs after every later fit.
    void SubscribeChangedScreenSize(Action<> action, bool invokeImmediately);
    void UnsubscribeChangedScreenSize(const Action<>& action) { onChangedScreenSize.Remove(action); }

    Vec2 ReferenceResolution() const { return referenceResolution; }
    /// These two are the size of the first full-size panel, and throw without one.
    Vec2 FullResolution() const { return manageFullSizeRect.at(0)->Size(); }
    Vec2 SafeAreaResolution() const { return FullResolution(); }
    /// The whole screen.
    Vec2 DisplayAreaResolution() const;

    Ref<Camera> mainCamera;
    /// Optional: its size is taken for the reference resolution.
    Ref<SceneObject> referenceTransform;
    Vec2 referenceResolution{};
    VerticalAlign verticalAlign = VerticalAlign::Center;
    HorizonalAlign horizonalAlign = HorizonalAlign::Center;
    /// Sized to the safe area plus the offset.
    std::vector<Ref<SceneObject>> manageFullSizeRect;
    /// Sized to the whole screen.
    std::vector<Ref<SceneObject>> manageDisplaySizeRect;
    /// The size last given to the full-size panels.
    Vec2 calculatedSafeAreaResolution{};

protected:
    WakeOrder GetWakeOrder() const override { return WakeOrder::First; }
    void Awake() override;

private:
    void Fit();
    Vec2 CameraPosition(bool isWide) const;

    /// World units to a screen unit.
    float xyRate = 0;
    Vec2 manageFullSizeOffset{};
    Callbacks<> onChangedScreenSize;
};

} // namespace Kelmo
