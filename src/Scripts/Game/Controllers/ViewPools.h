#pragma once

#include "Engine/Core/Action.h"

#include <string_view>

namespace Kelmo {

class SceneObject;

/// The templates of the board's views.
namespace Prefabs {
inline constexpr std::string_view BACK_PIXEL = "Prefabs/BackPixel";
inline constexpr std::string_view PIXEL = "Prefabs/Pixel";
inline constexpr std::string_view PIECE = "Prefabs/Piece";
inline constexpr std::string_view BORDER_PIXEL = "Prefabs/BorderPixel";
inline constexpr std::string_view BACK_PIECE = "Prefabs/BackPiece";
} // namespace Prefabs

/// Gives each class of view a new, empty pool whose idle views wait under the board.
void CreateViewPools(SceneObject& board);
/// Forgets the idle views, which go with their scene.
void ClearViewPools();

} // namespace Kelmo
