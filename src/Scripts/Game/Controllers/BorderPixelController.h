#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Game/Controllers/PooledView.h"

namespace Kelmo {

enum class BorderType;

/// One cell of a border around the board.
class BorderPixelController : public PooledView<BorderPixelController> {
public:
    static BorderPixelController& Create() { return Puller().GetObject(); }

    /// The parent's origin is the middle of the view.
    void SetPosition(SceneObject& parent, Vec2Int cell, Vec2Int viewSize);
    void SetSprite(BorderType borderType);
    void SetColor(Color color) { sprite->color = color; }
    void SetScale(float x, float y) { Object().SetLocalScale({x, y}); }

    void ReadyPulling() override;

    Ref<SpriteRenderer> sprite;
};

} // namespace Kelmo
