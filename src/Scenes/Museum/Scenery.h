#pragma once

#include "Scenes/Kit/Graphics.h"

/// The measures of a floor, from its lower edge, and what all rows of the museum are built with.
namespace Kelmo::Scenery {

/// Enough for a wide screen that is zoomed onto an outer picture.
inline constexpr float WIDTH = 1200;
/// Where the floorboards meet the wainscot, and where that meets the wall.
inline constexpr float FLOOR_TOP = 64;
inline constexpr float WAINSCOT_TOP = 124;
/// Furniture stands behind the line that figures walk on.
inline constexpr float FURNITURE_LINE = 36;
inline constexpr float WALKING_LINE = 21;

/// One row of tiles across the scenery, hung on the parent's top or stood on its bottom.
inline NodeOf<Image> Band(Node parent, std::string_view path, Vec2 edge, float y = 0) {
    const auto band = Picture(parent, path).Width(WIDTH).Pin(edge).At(0, y);
    band->type = ImageType::Tiled;
    return band;
}

/// A sprite that stands so high above the parent's bottom.
inline NodeOf<Image> Prop(Node parent, std::string_view path, float x, float y = FURNITURE_LINE) {
    return Picture(parent, path).Pin(Corner::BOTTOM).At(x, y);
}

} // namespace Kelmo::Scenery
