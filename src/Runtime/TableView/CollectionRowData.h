#pragma once

#include "Engine/Core/Geometry.h"

#include <vector>

namespace Kelmo {

/// The arrangement of one mosaic row.
struct CollectionRowData {
    /// So many columns of one cell each, one unit square. The two counts are left for the caller to set.
    explicit CollectionRowData(int verticalCount) : Data(static_cast<size_t>(verticalCount), {Vec2Int{1, 1}}) {}

    /// For each column, the sizes of its cells in units, from the top down.
    std::vector<std::vector<Vec2Int>> Data;
    int CellCount = 0;
    /// The number of columns in use.
    int VerticalCount = 0;
};

} // namespace Kelmo
