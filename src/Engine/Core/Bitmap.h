#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

#include <vector>

namespace Kelmo {

/// Pixels as image files hold them: row by row from the top. `At` does not check its arguments.
struct Bitmap {
    /// No image that the game handles is wider or higher.
    static constexpr int MAX_SIDE = 4096;

    Bitmap() = default;
    explicit Bitmap(Vec2Int size, Color32 fill = {}) : size(size), pixels(static_cast<size_t>(size.x * size.y), fill) {}

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y * size.x + x)]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y * size.x + x)]; }

    bool operator==(const Bitmap&) const = default;

    Vec2Int size{};
    std::vector<Color32> pixels;
};

} // namespace Kelmo
