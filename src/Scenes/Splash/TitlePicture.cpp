/*
 * Paints a corner of the museum from flat bands, three framed pictures and pixel-art figures.
 * Everything is placed by height around the screen's centre, and later nodes cover earlier ones,
 * so the order of the calls is the order of depth.
 */
#include "Scenes/Splash/TitlePicture.h"

#include "Scenes/Kit/Graphics.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

constexpr float WAINSCOT_TOP = -250;
constexpr float FLOOR_TOP = -390;
constexpr float FEET = -450;
constexpr float FIGURE_SCALE = 9;
constexpr Color WAINSCOT = Color::Hex(0xa9cbbb);
constexpr Color SKIRTING = Color::Hex(0x7a4a2c);

// The name serves both as the node's name and as the picture's file name. Negative insets reach
// outside the square: the frame by 20 and the paper by 6, which leaves 14 of frame in view.
void HangPicture(Node screen, std::string_view name, Vec2 position, float side, Color frameColor) {
    const Node place = Group(screen, std::string(name)).At(position.x, position.y).Size(side, side);
    // Against the frame's 20, the shadow shows 6 on the right and 8 below.
    Panel(place, Theme::INK.WithAlpha(0.15f), Shape::RoundSmall).Stretch(-14, -12, -26, -28);
    Panel(place, frameColor, Shape::RoundSmall).Stretch(-20);
    Fill(place, Theme::PAPER).Stretch(-6);
    Fill(place).Stretch()->sprite = RequireSprite(fmt::format("MapImages/{}", name));
}

NodeOf<Image> Figure(Node screen, std::string_view path, float x) {
    // With the pivot at the bottom, figures of different heights share one floor line.
    return PixelArt(screen, path, FIGURE_SCALE).Pivot(Corner::BOTTOM).At(x, FEET);
}

} // namespace

void BuildTitlePicture(Node screen) {
    Fill(screen, Theme::CREAM).Stretch();
    // Each band covers the lower part of the one before, so they run from the top down. The first
    // leaves a rail of 10, and the wood shows from -404 to -490, where the feet at -450 stand.
    Band(screen, WAINSCOT_TOP, Theme::PAPER);
    Band(screen, WAINSCOT_TOP - 10, WAINSCOT);
    Band(screen, FLOOR_TOP, SKIRTING);
    Band(screen, FLOOR_TOP - 14, Theme::WOOD);
    Band(screen, FEET - 40, Theme::GOLD);
    Band(screen, FEET - 50, Theme::CARPET);

    Picture(screen, "UI/logo").At(0, 340);
    HangPicture(screen, "sailboat", {-240, -40}, 132, Theme::WOOD);
    HangPicture(screen, "fox", {0, -10}, 216, Theme::GOLD);
    HangPicture(screen, "toadstool", {240, -40}, 132, Theme::WOOD);

    Figure(screen, "Curator/stand", -220).Scale(-1, 1);
    Figure(screen, "Visitors/visitor_02_stand", 100);
    Figure(screen, "Visitors/visitor_05_stand", 235);
}

} // namespace Kelmo
