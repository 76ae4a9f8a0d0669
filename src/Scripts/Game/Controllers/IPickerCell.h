#pragma once

#include <memory>

namespace Kelmo {

class PieceModel;
class SceneObject;

using PiecePtr = std::shared_ptr<PieceModel>;

/// A cell of the picker, as a piece's view knows it.
class IPickerCell {
public:
    virtual ~IPickerCell() = default;

    virtual SceneObject& transform() const = 0;

    /// None while the cell shows only the outline of a piece that is to come back.
    PiecePtr Piece;
};

} // namespace Kelmo
