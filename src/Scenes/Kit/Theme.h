#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Render/Visual.h"

/// The look of the game, decided in one place.
namespace Kelmo::Theme {

inline constexpr Color INK = Color::Hex(0x3b2a45);
inline constexpr Color CREAM = Color::Hex(0xfee5cd);
inline constexpr Color PAPER = Color::Hex(0xfff8ee);
inline constexpr Color CORAL = Color::Hex(0xef6f5e);
inline constexpr Color TEAL = Color::Hex(0x2fa39a);
inline constexpr Color GOLD = Color::Hex(0xf5b83d);
inline constexpr Color WOOD = Color::Hex(0xa9683f);
inline constexpr Color CARPET = Color::Hex(0x8e2c44);
/// A well or a pill on an ink bar.
inline constexpr Color PLUM = Color::Hex(0x57405f);
/// Text that stands back.
inline constexpr Color MUTED = Color::Hex(0x7d6a80);
/// Trays and tracks on cream.
inline constexpr Color SAND = Color::Hex(0xd9b48f);
/// Behind a dialog.
inline constexpr Color SHADE = INK.WithAlpha(0.7f);

/// The area that every screen shape shows whole.
inline constexpr Vec2 REFERENCE_SIZE{720, 1280};
inline constexpr float GOODS_BAR_HEIGHT = 76;
inline constexpr float MENU_BAR_HEIGHT = 100;
inline constexpr float MIN_TAP_SIZE = 64;
inline constexpr float MIN_FONT_SIZE = 22;
/// Visitors and the curator are drawn at so many units to the pixel.
inline constexpr float FIGURE_SCALE = 6;

struct Font {
    float size;
    Color color = INK;
};

inline constexpr Font TITLE{44};
inline constexpr Font HEADING{34};
inline constexpr Font BODY{30};
inline constexpr Font CAPTION{24};

} // namespace Kelmo::Theme

/// What is drawn over what, from the back. The board's tiles fall between `SCREEN` and `HUD`, and a lifted piece
/// between `HUD` and `PICTURE_POPUP`.
namespace Kelmo::Depth {

inline constexpr Sorting BACKDROP{SortingLayer::Back, 0};
inline constexpr Sorting HOME{SortingLayer::Back, 1};
inline constexpr Sorting SCREEN{SortingLayer::Default, 0};
/// A picture's time plate in the museum, which the visitors who walk past it would hide.
inline constexpr Sorting MUSEUM_PLATE{SortingLayer::Default, 1};
inline constexpr Sorting HUD{SortingLayer::UI, 0};
inline constexpr Sorting PICTURE_POPUP{SortingLayer::UI, 300};
inline constexpr Sorting CONFETTI{SortingLayer::UI, 320};
/// A screen of the menu bar.
inline constexpr Sorting PAGE{SortingLayer::UI, 350};
inline constexpr Sorting BARS{SortingLayer::UI, 400};
inline constexpr Sorting TUTORIAL{SortingLayer::UI, 500};
inline constexpr Sorting OVERLAY{SortingLayer::UI, 600};
/// A dialog that may open over another.
inline constexpr Sorting NOTICE{SortingLayer::UI, 700};
inline constexpr Sorting FLYING_GOODS{SortingLayer::Top, 0};
inline constexpr Sorting BLOCKER{SortingLayer::Top, 100};
inline constexpr Sorting FLYING_ARTWORK{SortingLayer::Top, 200};
inline constexpr Sorting HOUSE_AD{SortingLayer::Top, 300};

} // namespace Kelmo::Depth
