#pragma once

#include "Runtime/DB/Variable/ColorVariable.h"
#include "Scripts/Data/Player/PieceEntity.h"

namespace Kelmo {

class IPixelController;

/// One cell of a piece, or of the picture, during play.
class PixelModel : public RecordContainer {
public:
    PixelModel() = default;
    PixelModel(Vec2Int cell, Kelmo::Color color) : Color(color), Value(cell) {}

    VectorIntVariable& Coordinate() { return Value.Coordinate; }
    const VectorIntVariable& Coordinate() const { return Value.Coordinate; }

    ColorVariable Color{Colors::BLACK};
    /// Its colour is not that of the picture under it.
    BoolVariable IsWrong;
    PixelValue Value;
    BoolVariable IsInBoard;
    Ref<IPixelController> Controller;
};

} // namespace Kelmo
