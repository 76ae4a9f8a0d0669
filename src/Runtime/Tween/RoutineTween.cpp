/*
 * Fades an image in a routine that writes the alpha, waits for the end of the frame and goes on
 * until the end value is reached. The callback runs only then, not when the image is gone.
 */
#include "Runtime/Tween/RoutineTween.h"

#include "Engine/Scene/Time.h"
#include "Engine/UI/Graphic.h"

namespace Kelmo {
namespace {

Routine Fade(Ref<Graphic> image, float alpha, float endAlpha, float time, Action<> callback) {
    image->SetAlpha(alpha);
    while (alpha != endAlpha) {
        const float step = time > 0 ? Time::Current().unscaledDeltaTime / time : std::numeric_limits<float>::max();
        // With a time of 2 and a frame of 0.1 seconds the step is 0.05. A remainder no larger than
        // the step lands exactly on the end, which the loop's comparison needs.
        alpha = std::abs(endAlpha - alpha) <= step ? endAlpha : alpha + std::copysign(step, endAlpha - alpha);
        image->SetAlpha(alpha);
        co_yield Wait::EndOfFrame();
        if (!image) {
            co_return;
        }
    }
    callback();
}

} // namespace

void RoutineTween::Alpha(Ref<Graphic> image, float startAlpha, float endAlpha, float time, Action<> callback) {
    Instance().StartRoutine(Fade(std::move(image), startAlpha, endAlpha, time, std::move(callback)));
}

} // namespace Kelmo
