#pragma once

#include "Engine/Render/SpriteRenderer.h"

namespace Kelmo {

class PieceModel;

/// The faint shape on the cell where the dragged piece would land.
class PreviewPieceController : public Component {
public:
    /// Takes the piece's shape, on the piece's cell.
    void LoadShadow(const PieceModel& piece);
    void SetPosition(Vec2Int cell);

    Ref<SpriteRenderer> sprite;
    Vec2Int Coordinate{};
};

} // namespace Kelmo
