#pragma once

#include "Engine/Core/Geometry.h"

#include <stdexcept>
#include <vector>

// A board is made of square cells, counted from its lower-left corner.
namespace Kelmo {

/// The side of a cell, in world units.
inline constexpr int CELL_SIZE = 52;
/// The side of a small picture, and of the part of a big one that is seen at a time, in cells.
inline constexpr int WINDOW_SIDE = 12;

/// Whether a box with its lower-left cell at `corner` lies wholly on an area that begins at cell (0, 0).
inline bool IsBoxInside(Vec2Int corner, Vec2Int boxSize, Vec2Int areaSize) {
    return corner.x >= 0 && corner.y >= 0 && corner.x <= areaSize.x - boxSize.x && corner.y <= areaSize.y - boxSize.y;
}

/// Visits every cell of an area, column by column.
template <class Visit>
void ForEachCell(Vec2Int size, Visit visit) {
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            visit(Vec2Int{x, y});
        }
    }
}

/// One value for each cell of an area.
template <class T>
class CellGrid {
public:
    explicit CellGrid(Vec2Int size = {})
        : size(glm::max(size, 0)), values(static_cast<size_t>(this->size.x) * static_cast<size_t>(this->size.y)) {}

    bool Contains(Vec2Int cell) const { return IsBoxInside(cell, {1, 1}, size); }
    /// A blank value for a cell outside the area.
    T Find(Vec2Int cell) const { return Contains(cell) ? values[IndexOf(cell)] : T{}; }
    /// Throws for such a cell.
    T& operator[](Vec2Int cell) {
        if (!Contains(cell)) {
            throw std::out_of_range("The cell lies off the board");
        }
        return values[IndexOf(cell)];
    }

private:
    size_t IndexOf(Vec2Int cell) const { return static_cast<size_t>(cell.x * size.y + cell.y); }

    Vec2Int size;
    std::vector<T> values;
};

} // namespace Kelmo
