#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/ContentSizeFitter.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Scenes/Kit/Node.h"
#include "Scenes/Kit/Theme.h"

// The parts that are only looked at. None takes pointer hits unless it is made `Solid`.
namespace Kelmo {

/// A missing one throws, so a scene cannot name what the assets lack.
SpritePtr RequireSprite(std::string_view path);
/// The same, for a path below "Sprites/".
SpritePtr Art(std::string_view path);
/// Every sprite of a folder below "Sprites/" whose name begins with the prefix, in the order of their names.
std::vector<SpritePtr> ArtSeries(std::string_view folder, std::string_view prefix = "");

/// A sprite at its own size.
NodeOf<Image> Picture(Node parent, std::string_view path);
/// Pixel art at so many units to the pixel.
NodeOf<Image> PixelArt(Node parent, std::string_view path, float scale = Theme::FIGURE_SCALE);
/// A coloured icon of "Sprites/Icons", fitted into a square.
NodeOf<Image> Icon(Node parent, std::string_view name, float size);
/// A white symbol of "Sprites/Glyphs", fitted into a square; tint it as needed.
NodeOf<Image> Glyph(Node parent, std::string_view name, float size);

/// A plain rectangle, or a blank image for a script to fill.
NodeOf<Image> Fill(Node parent, Color color = Colors::WHITE);

/// Colours the screen from a height, measured from its middle, down to its bottom edge.
void Band(Node screen, float top, Color color);

enum class Shape { RoundSmall, Round, RoundLarge, Card, Circle };

NodeOf<Image> Panel(Node parent, Color color, Shape shape = Shape::Round);
/// A bar of that height with fully round ends.
NodeOf<Image> Pill(Node parent, Color color, Vec2 size);

/// A centred text in a box one line high, which wraps and shrinks to fit. With an id it shows that translation.
NodeOf<Text> Label(Node parent, Theme::Font font, std::string_view translationId = "");

/// A count in a disc on the parent's upper right corner; the disc is the text's parent.
struct Badge {
    Node disc;
    NodeOf<Text> count;
};
Badge CornerBadge(Node parent, Color color = Theme::INK);

/// These line their shown children up, centred.
NodeOf<HorizontalLayoutGroup> Row(Node parent, float spacing);
NodeOf<VerticalLayoutGroup> Column(Node parent, float spacing);

/// Keeps a text, or a row, as wide as what it holds.
template <class T>
NodeOf<T> FitWidth(NodeOf<T> node) {
    node.template Add<ContentSizeFitter>().fitsWidth = true;
    return node;
}

} // namespace Kelmo
