#pragma once

#include "Engine/Core/Geometry.h"

namespace Kelmo {

/// The view of one cell, as its model knows it.
class IPixelController {
public:
    virtual ~IPixelController() = default;

    /// Takes its place in the board's drawing order, given the cell of the piece that holds it.
    virtual void SetZOrder(Vec2Int pieceCell) = 0;
    virtual int GetZOrder() const = 0;
    /// Draws above the board and the display.
    virtual void SetZOrderToTop() = 0;
    /// Shows or hides the letter or number of its colour.
    virtual void SetEnabledCharacter(bool isEnabled) = 0;
    virtual Vec2 WorldPosition() const = 0;
};

} // namespace Kelmo
