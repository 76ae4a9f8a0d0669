/*
 * Drops pooled paper pieces from the top edge of the canvas to below its bottom edge. Play's tween
 * serves as a clock that calls DropPaper on its updates, and chance decides whether a piece is
 * due. Each piece then falls on a tween of its own and returns to the pool when that completes.
 */
#include "Scripts/UI/Effects/ConfettiManager.h"

#include "Engine/Core/Random.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo {
namespace {

/// How far the rain reaches beyond the canvas: in all where it lands, and on each side where it starts.
constexpr float EXTRA_WIDTH = 50;
constexpr float START_SPREAD = 200;
constexpr float FALL_BELOW = 100;
constexpr int MIN_SPEED = 200;
constexpr int MAX_SPEED = 300;
constexpr int MIN_TURN = 90;
constexpr int MAX_TURN = 1000;
constexpr float TURN_TIME = 10;

/// About every third frame.
bool IsPaperDue() {
    // Of the numbers 0 to 99, 34 are multiples of 3.
    return Random::Range(0, 100) % 3 == 0;
}

} // namespace

void ConfettiPaperController::SetSprite(SpritePtr paper) {
    // The flag outlives pooling, so the sprite drawn for a reused piece is ignored.
    if (!std::exchange(isSetSprite, true)) {
        sprite->sprite = std::move(paper);
    }
}

Tween& ConfettiManager::Play(float time) {
    return ZefTween::Value(0, 1, time).SubscribeUpdate({this, &ConfettiManager::DropPaper}).SetTracker(tweenTracker);
}

void ConfettiManager::DropPaper() {
    if (!IsPaperDue()) {
        return;
    }
    // On a canvas 1000 wide, half.x is 525: pieces start between -725 and 725 and land between
    // -525 and 525.
    const Vec2 half = (canvas->Size() + Vec2{EXTRA_WIDTH, 0}) / 2.0f;
    const Vec2 start{Random::Range(-half.x - START_SPREAD, half.x + START_SPREAD), half.y};
    const Vec2 end{Random::Range(-half.x, half.x), -half.y - FALL_BELOW};

    const Ref<ConfettiPaperController> paper = Puller.GetObject();
    SceneObject& object = paper->Object();
    object.SetParent(Object());
    object.SetWorldPosition(start);
    object.SetLocalScale({1, 1});
    paper->SetSprite(
        confettiSprites.at(static_cast<size_t>(Random::Range(0, static_cast<int>(confettiSprites.size())))));

    const auto speed = static_cast<float>(Random::Range(MIN_SPEED, MAX_SPEED));
    const auto turn = static_cast<float>(Random::Range(MIN_TURN, MAX_TURN));
    // Not handed to tweenTracker, so Stop ends the supply without freezing the pieces already
    // falling.
    ZefTween::Spawn()
        .AddChild(ZefTween::MoveWorldWithSpeed(object, end, speed))
        .AddChild(ZefTween::Rotate(object, turn, TURN_TIME))
        .SubscribeComplete({this, [this, paper] { Puller.PullingObject(paper); }})
        .Play();
}

} // namespace Kelmo
