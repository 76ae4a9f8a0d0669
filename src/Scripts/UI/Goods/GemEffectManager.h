#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/DB/Variable/VariableBase.h"
#include "Runtime/Singleton/ComponentSoftBase.h"
#include "Runtime/Tween/Tween.h"
#include "Scripts/UI/Goods/GemController.h"

namespace Kelmo {

/// Flies currency icons to a counter, which each of them raises by one. A flight only shows an amount: it is for the
/// caller to give and save it. Positions are in the world, speeds in its units a second; the flights given are playing.
class GemEffectManager : public ComponentSoftBase<GemEffectManager> {
public:
    /// Counts on from the number that the text shows.
    Tween& TakeGoods(int count, Vec2 startPosition, const SpritePtr& goodsSprite,
                     const Ref<SceneObject>& targetTransform, const Ref<Text>& targetText, Vec2 bezierOffset,
                     float speed);
    /// Counts on from `start`, which fills the "{0}" of the format.
    Tween& TakeGoods(int start, int count, Vec2 startPosition, const SpritePtr& goodsSprite,
                     const Ref<SceneObject>& targetTransform, const Ref<Text>& targetText, Vec2 bezierOffset,
                     float speed, const std::string& format);

    Tween& TakeGemToTopUI(int count, Vec2 startPosition, Vec2 bezierOffset, float speed);
    /// For an amount that was raised without notifying: flies what the goods bar lacks, and then notifies.
    Tween& TakeGemSyncAllToTopUI(Vec2 startPosition, Vec2 bezierOffset, float speed);
    Tween& TakeGoldSyncAllToTopUI(Vec2 startPosition, Vec2 bezierOffset, float speed);

    static GemController& CreateGem() { return GemController::Create(); }
    static void Remove(GemController& gem) { GemController::Puller().PullingObject(gem); }

    Ref<Text> gemTextOnTop;
    Ref<Image> gemIconhOnTop;
    Ref<Text> goldTextOnTop;
    Ref<Image> goldIconhOnTop;

protected:
    void Awake() override;
    void OnDestroy() override { GemController::Puller().Clear(); }

private:
    Tween& CatchUp(IVariable& amount, const Image& icon, const Ref<Text>& counter, Vec2 startPosition,
                   Vec2 bezierOffset, float speed);
};

} // namespace Kelmo
