/*
 * Each flight ends up in the longer `TakeGoods`, which takes one pooled icon for each unit, sends
 * it along a curve and raises the counter as it lands. The shorter forms only fill in its
 * arguments: the starting number is read from the label, and the `TopUI` forms use the goods bar's
 * icon and text. The syncing forms go through `CatchUp`, which takes the gap between the stored
 * amount and the label as the number of icons. `Awake` has to run before the first flight, because
 * it sets up the pool.
 */
#include "Scripts/UI/Goods/GemEffectManager.h"

#include "Engine/Core/NumberText.h"
#include "Runtime/Translate/Placeholders.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {
namespace {

/// Each icon is so much faster than the one before it, which strings them out.
constexpr float SPEED_STEP = 100;
constexpr Vec2 POP_SCALE{1.5f, 1.5f};
constexpr float POP_TIME = 0.3f;

// The label must hold a number that parses, since `value()` throws on an empty result.
int ShownNumber(const Text& counter) {
    return TryParseInt(counter.GetText()).value();
}

Tween& Move(GemController& gem, Vec2 start, Vec2 end, Vec2 offset, float speed) {
    const Vec2 control = offset + (end - start) / 2.0f;
    return ZefTween::MoveWorldByBezierWithSpeed(gem.Object(), {start, control, control, end}, speed)
        .SetEase(EaseType::OutQuad);
}

} // namespace

void GemEffectManager::Awake() {
    ClaimInstance();
    const auto adopt = [this](GemController& gem) { gem.Object().SetParent(Object(), Keep::Local); };
    GemController::Puller() = TemplatePuller<GemController>(0, GemController::TEMPLATE_PATH, {}, {this, adopt});
}

Tween& GemEffectManager::TakeGoods(int count, Vec2 startPosition, const SpritePtr& goodsSprite,
                                   const Ref<SceneObject>& targetTransform, const Ref<Text>& targetText,
                                   Vec2 bezierOffset, float speed) {
    return TakeGoods(ShownNumber(*targetText), count, startPosition, goodsSprite, targetTransform, targetText,
                     bezierOffset, speed, "{0}");
}

// From 10 with a count of 3, the label goes to 11, 12 and 13 as icons land, whichever of them
// comes first. At a speed of 800 the three fly at 800, 900 and 1000. With a count of zero or less
// no icon is made, and an empty flight is returned.
Tween& GemEffectManager::TakeGoods(int start, int count, Vec2 startPosition, const SpritePtr& goodsSprite,
                                   const Ref<SceneObject>& targetTransform, const Ref<Text>& targetText,
                                   Vec2 bezierOffset, float speed, const std::string& format) {
    // The copies of an action share its closure, and so the number shown.
    const Action<> countOne = [=, shown = int64_t{start}]() mutable {
        targetText->SetText(FormatText(format, std::to_string(++shown)));
        // Ends the pop of the icon before, so that two landings within `POP_TIME` do not both
        // scale the target.
        ZefTween::Cancel(targetTransform);
        ZefTween::Scale(targetTransform, POP_SCALE, {1, 1}, POP_TIME);
    };
    Tween& flight = ZefTween::Spawn();
    for (int i = 0; i < count; ++i) {
        GemController& gem = CreateGem();
        // Needed on every use, because a pooled icon may still carry the sprite of an earlier
        // flight.
        gem.SetSprite(goodsSprite);
        gem.Object().SetWorldPosition(startPosition);
        const float ownSpeed = speed + SPEED_STEP * static_cast<float>(i);
        // The target's position is read at launch, so the curve does not follow a counter that
        // moves later.
        Move(gem, startPosition, targetTransform->WorldPosition(), bezierOffset, ownSpeed)
            .SubscribeComplete({&gem, &GemEffectManager::Remove})
            .SubscribeComplete(countOne)
            .AddTo(flight);
    }
    return flight.Play();
}

Tween& GemEffectManager::TakeGemToTopUI(int count, Vec2 startPosition, Vec2 bezierOffset, float speed) {
    return TakeGoods(count, startPosition, gemIconhOnTop->sprite, gemIconhOnTop->Object(), gemTextOnTop, bezierOffset,
                     speed);
}

Tween& GemEffectManager::TakeGemSyncAllToTopUI(Vec2 startPosition, Vec2 bezierOffset, float speed) {
    return CatchUp(GameService::Goods().Dia->Amount, *gemIconhOnTop, gemTextOnTop, startPosition, bezierOffset, speed);
}

Tween& GemEffectManager::TakeGoldSyncAllToTopUI(Vec2 startPosition, Vec2 bezierOffset, float speed) {
    return CatchUp(GameService::Goods().Gold->Amount, *goldIconhOnTop, goldTextOnTop, startPosition, bezierOffset,
                   speed);
}

Tween& GemEffectManager::CatchUp(IVariable& amount, const Image& icon, const Ref<Text>& counter, Vec2 startPosition,
                                 Vec2 bezierOffset, float speed) {
    // With 120 stored and 100 on the label, 20 icons fly. The subtraction is done in 64 bits, so
    // it cannot overflow.
    const auto lag = static_cast<int>(int64_t{amount.AsInt()} - ShownNumber(*counter));
    return TakeGoods(lag, startPosition, icon.sprite, icon.Object(), counter, bezierOffset, speed)
        .SubscribeComplete({&amount, &IVariable::NotifyChanged});
}

} // namespace Kelmo
