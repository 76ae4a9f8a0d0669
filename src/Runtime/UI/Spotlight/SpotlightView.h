#pragma once

#include "Engine/UI/Image.h"

namespace Kelmo {

/// A dim over the screen with pulsing cut-outs, for tutorials. Place the masks first, then start their animation.
class SpotlightView : public Component {
public:
    void SetBackImage(Ref<Image> image) { backImage = std::move(image); }

    /// Shows a mask at a place in the world, at full scale. Missing ones are copied from the first.
    void SetMask(int maskIndex, Vec2 position, Vec2 size);
    /// A mask that was never placed is left alone.
    void SetEnableMask(int number, bool isShown);
    void DisableAllMask();

    /// Shows the view without masks and fades the dim in, at the pace of `RoutineTween::Alpha`.
    void Open(Action<> callback, float dimmedAlpha, float animationTime);
    /// Shrinks the masks and fades the dim out, then hides the view.
    void Close(float animationTime, Action<> callback = {});

    /// Grows the masks to their scale and pulses them until they are hidden.
    void ShowSpotAnimation();
    void HideSpotAnimation(Action<> callback = {});

    Ref<Image> maskImage;
    Ref<Image> backImage;

private:
    /// The first is `maskImage`.
    std::vector<Ref<SceneObject>>& Masks();
    Routine ShowSpots();
    Routine HideSpots(Action<> callback);
    void SaveMaskScale();
    void ScaleMasks(float percent);

    std::vector<Ref<SceneObject>> maskList;
    /// The masks' scales when the last animation began.
    std::vector<Vec2> sizeList;
    std::vector<RoutineId> showRoutines;
};

} // namespace Kelmo
