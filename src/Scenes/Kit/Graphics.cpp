/*
 * Loads sprites and makes the plain visible parts that other builders combine. The image makers
 * rest on one another: icons, glyphs, panels and pills start as a `Picture`, that is a `PixelArt`
 * at scale 1, and that in turn is a `Fill` with a sprite. A change to one of these therefore
 * reaches everything above it. Sizes and names given here are defaults that callers replace
 * through the chained setters.
 */
#include "Scenes/Kit/Graphics.h"

#include "Engine/Scene/Resources.h"
#include "Runtime/Translate/TranslateText.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

constexpr float LABEL_WIDTH = 400;
/// In font sizes.
constexpr float LABEL_HEIGHT = 1.4f;
constexpr float BADGE_SIZE = 40;

NodeOf<Image> Fitted(NodeOf<Image> image, float size) {
    // Keeps the sprite's proportions inside the square: one of 100 by 50 in a box of 60 shows as
    // 60 by 30.
    image->preserveAspect = true;
    return image.Size(size, size);
}

std::string_view PathOf(Shape shape) {
    switch (shape) {
    case Shape::RoundSmall: return "UI/round_small";
    case Shape::Round: return "UI/round";
    case Shape::RoundLarge: return "UI/round_large";
    case Shape::Card: return "UI/card";
    case Shape::Circle: return "UI/circle";
    }
    throw std::invalid_argument("Unknown shape");
}

} // namespace

SpritePtr RequireSprite(std::string_view path) {
    SpritePtr sprite = Sprite::Load(path);
    // An absent sprite comes back as null. It is caught here, where the path is still known for
    // the message.
    if (!sprite) {
        throw std::runtime_error(fmt::format("The assets lack the sprite '{}'", path));
    }
    return sprite;
}

SpritePtr Art(std::string_view path) {
    return RequireSprite(fmt::format("Sprites/{}", path));
}

std::vector<SpritePtr> ArtSeries(std::string_view folder, std::string_view prefix) {
    const std::string start = fmt::format("Sprites/{}/{}", folder, prefix);
    std::vector<SpritePtr> series;
    for (const std::string& path : Resources::List(fmt::format("Sprites/{}", folder))) {
        // Listed paths are complete, so they are compared with the folder included. An empty
        // prefix matches the whole folder.
        if (path.starts_with(start)) {
            series.push_back(Sprite::Load(path));
        }
    }
    // An empty series counts as missing art, so callers can rely on at least one element.
    if (series.empty()) {
        throw std::runtime_error(fmt::format("The assets lack the sprites '{}*'", start));
    }
    return series;
}

NodeOf<Image> Fill(Node parent, Color color) {
    const auto image = Make<Image>(parent, "Image").Tint(color);
    // Off by default, so that decoration does not block the buttons under it; `Solid` turns it on.
    image->takesHits = false;
    return image;
}

void Band(Node screen, float top, Color color) {
    // The anchors span the lower half of the screen and `top` shifts the upper edge from there:
    // 100 ends the band 100 above the middle, -100 as far below it.
    Fill(screen, color).Anchors(Corner::BOTTOM_LEFT, Corner::RIGHT).Object().SetOffsets({0, 0}, {0, top});
}

NodeOf<Image> Picture(Node parent, std::string_view path) {
    return PixelArt(parent, path, 1);
}

NodeOf<Image> PixelArt(Node parent, std::string_view path, float scale) {
    const auto image = Fill(parent);
    image->sprite = Art(path);
    image->spriteScale = scale;
    // Comes after the sprite and its scale, as the native size depends on both.
    image->SetNativeSize();
    return image.Named(image->sprite->name);
}

NodeOf<Image> Icon(Node parent, std::string_view name, float size) {
    return Fitted(Picture(parent, fmt::format("Icons/{}", name)), size);
}

NodeOf<Image> Glyph(Node parent, std::string_view name, float size) {
    return Fitted(Picture(parent, fmt::format("Glyphs/{}", name)), size);
}

NodeOf<Image> Panel(Node parent, Color color, Shape shape) {
    return Picture(parent, PathOf(shape)).Tint(color);
}

NodeOf<Image> Pill(Node parent, Color color, Vec2 size) {
    const auto pill = Picture(parent, "UI/pill").Tint(color).Size(size);
    // Fits the sprite's height to the shorter side, so the ends stay round in either direction.
    // With a sprite 100 high, a pill of 140 by 50 gets the scale 0.5.
    pill->spriteScale = std::min(size.x, size.y) / pill->sprite->Size().y;
    return pill;
}

NodeOf<Text> Label(Node parent, Theme::Font font, std::string_view translationId) {
    // The height follows the font: size 28 gives a box of 39.2.
    const auto label = Make<Text>(parent, "Label").Tint(font.color).Size(LABEL_WIDTH, font.size * LABEL_HEIGHT);
    // Sets the whole style at once, so changes such as `wraps` have to be made afterwards, through
    // `Edit`.
    label->style = {.fontSize = font.size, .minFontSize = Theme::MIN_FONT_SIZE, .weight = FontWeight::Bold};
    // With an id the label is also named after it. Without one the text stays empty until a caller
    // or a script sets it.
    if (!translationId.empty()) {
        label.Named(std::string(translationId)).Add<TranslateText>().translateId = translationId;
    }
    return label;
}

Badge CornerBadge(Node parent, Color color) {
    // The disc's centre is 6 units inside the corner and its radius is 20, so it juts out by 14 on
    // both sides.
    const Node disc =
        Panel(parent, color, Shape::Circle).Size(BADGE_SIZE, BADGE_SIZE).Anchor(Corner::TOP_RIGHT).At(-6, -6);
    // The negative margin makes the text box 52 wide on a disc of 40, so a longer count shrinks
    // later.
    const auto count = Label(disc, Theme::CAPTION).Tint(Colors::WHITE).Stretch(-6);
    count->style.Edit().wraps = false;
    return {disc.Named("Badge"), count};
}

NodeOf<HorizontalLayoutGroup> Row(Node parent, float spacing) {
    // A new group has size 0, so the caller sizes or stretches it where the alignment within it
    // matters.
    const auto row = Make<HorizontalLayoutGroup>(parent, "Row");
    row->spacing = spacing;
    return row;
}

NodeOf<VerticalLayoutGroup> Column(Node parent, float spacing) {
    const auto column = Make<VerticalLayoutGroup>(parent, "Column");
    column->spacing = spacing;
    return column;
}

} // namespace Kelmo
