#pragma once

#include "Scripts/Data/Stage/PieceModel.h"

namespace Kelmo {

class SceneObject;

/// A cell of the picker, as a piece's view knows it.
class IPickerCell {
public:
    virtual ~IPickerCell() = default;

    virtual SceneObject& transform() const = 0;

    /// None while the cell shows only the outline of a piece that is to come back.
    PieceModelPtr Piece;
};

} // namespace Kelmo
