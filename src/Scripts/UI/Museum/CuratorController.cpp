/*
 * Builds the curator's walks and clapping as tweens that callers chain into ceremonies. The
 * sprites change from within the tweens' callbacks, and both the walk and the clap finish on the
 * standing sprite. Their target is the curator's own object, through which `CancelTween` finds
 * them.
 */
#include "Scripts/UI/Museum/CuratorController.h"

#include "Runtime/Tween/ZefTween.h"
#include "Scripts/UI/Museum/Figure.h"

namespace Kelmo {
namespace {

constexpr float WALK_SPEED = 300;
constexpr float REST_TIME = 0.1f;
constexpr float CLAP_PERIOD = 0.1f;

} // namespace

Tween& CuratorController::WalkByLocalTween(float fromX, float toX) {
    // Runs when the walk starts, not when it is built, so a walk queued late in a sequence does
    // not show or turn the curator early.
    const auto setOut = [this, isRight = toX > fromX] {
        Object().SetActive(true);
        emotion->SetActive(false);
        Figure::Face(Object(), isRight);
    };
    Tween& move =
        ZefTween::MoveLocalXWithSpeed(Object(), fromX, toX, WALK_SPEED)
            .SubscribeStart({this, setOut})
            .SubscribeUpdate({this, [this, gait = Figure::Gait{}]() mutable { gait.Advance(*image, walkSprites); }})
            .SubscribeComplete({this, &CuratorController::SetSpriteToStop});
    return ZefTween::Sequance().AddChild(move).AddChild(ZefTween::Delay(REST_TIME)).SetTargetObject(Object());
}

Tween& CuratorController::WalkByWorldTween(float fromX, float toX, float canvasScale) {
    // Divides the world distance by the zoom and adds the local place. At world 200, local 10 and
    // zoom 2, a target of 300 gives (300 - 200) / 2 + 10 = 60.
    const auto toLocal = [&](float x) {
        return (x - Object().WorldPosition().x) / canvasScale + Object().LocalPosition().x;
    };
    return WalkByLocalTween(toLocal(fromX), toLocal(toX));
}

Tween& CuratorController::PlayClapTween(float time) {
    const auto begin = [this] {
        emotion->SetActive(true);
        Figure::Face(Object(), true);
    };
    const auto clap = [this](Tween& /*timer*/, int count) {
        image->sprite = clapSprites[static_cast<size_t>(count) % clapSprites.size()];
    };
    const auto end = [this] {
        SetSpriteToStop();
        emotion->SetActive(false);
    };
    // A part of a period is dropped: 2 s make 20 repeats, and 0.25 s make two.
    return ZefTween::Interval(CLAP_PERIOD, static_cast<int>(time / CLAP_PERIOD))
        .SetTargetObject(Object())
        .SubscribeStart({this, begin})
        .SubscribeRepeat({this, clap})
        .SubscribeComplete({this, end});
}

void CuratorController::CancelTween() {
    ZefTween::Cancel(Object());
}

} // namespace Kelmo
