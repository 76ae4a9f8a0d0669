/*
 * Reads the picture files pixel by pixel and holds them to the rules of a fair puzzle. One test
 * moves a window over each picture cell by cell, collects its colours with ColorsOfWindow and puts
 * the windows that are whole tiles through the stricter ExpectFairTile. The other test reduces
 * each picture to a pattern that ignores the colours themselves, so that copies of one drawing
 * meet as equal keys in a map.
 */
#include "Engine/Scene/Resources.h"
#include "Support/GameDataTest.h"

#include <set>

// What makes each picture in assets/MapImages a fair puzzle.
namespace Kelmo {
namespace {

using PictureContentTest = GameDataTest;

// Compared with the result of CountClearlyDistinct, so near shades of one colour don't help to
// reach it.
constexpr int FEWEST_COLORS = 6;
/// Each colour of a window gets a letter.
constexpr size_t MOST_COLORS = 15;
// The part of a tile that one colour may fill. With a side of 12 the limit is 0.4 * 144 = 57.6, so
// 57 cells pass and 58 fail.
constexpr double LARGEST_SHARE = 0.4;
/// Between two colours that count as different: a distance in the colour cube, whose side is 1.
constexpr float CLEAR_DIFFERENCE = 0.15f;
/// Between the lightest and the darkest pixel, so that the subject shows in grey.
constexpr float LEAST_CONTRAST = 0.4f;

struct ColorUse {
    Color color;
    int count = 0;
};

std::vector<ColorUse> ColorsOfWindow(const Texture& picture, Vec2Int corner) {
    std::vector<ColorUse> uses;
    ForEachCell({WINDOW_SIDE, WINDOW_SIDE}, [&](Vec2Int cell) {
        const Color color = picture.GetPixel(corner.x + cell.x, corner.y + cell.y);
        const auto found = std::ranges::find(uses, color, &ColorUse::color);
        // emplace_back returns the new entry, so the same increment takes a first sighting from 0
        // to 1 and raises the count of a known colour.
        ++(found == uses.end() ? uses.emplace_back(ColorUse{color}) : *found).count;
    });
    return uses;
}

// Keeps a colour if it is far enough from those kept before it, so the order matters. Greys of 0,
// 0.05 and 0.1 count as two, because 0.05 is 0.087 from the first and 0.1 is 0.173 from it. With
// 0.05 in front they would count as one.
int CountClearlyDistinct(const std::vector<ColorUse>& uses) {
    std::vector<Vec3> distinct;
    for (const auto& [color, count] : uses) {
        const Vec3 point{color.r, color.g, color.b};
        if (std::ranges::all_of(distinct,
                                [&](Vec3 other) { return glm::distance(point, other) >= CLEAR_DIFFERENCE; })) {
            distinct.push_back(point);
        }
    }
    return static_cast<int>(distinct.size());
}

void ExpectFairTile(const std::vector<ColorUse>& uses) {
    EXPECT_GE(CountClearlyDistinct(uses), FEWEST_COLORS);
    for (const auto& [color, count] : uses) {
        EXPECT_EQ(color.a, 1);
        EXPECT_LE(count, LARGEST_SHARE * WINDOW_SIDE * WINDOW_SIDE);
    }
}

TEST_F(PictureContentTest, EveryPictureFitsItsBoardAndKeepsTheColourRules) {
    for (const auto& map : Game().MapTable) {
        SCOPED_TRACE(map->ResourcePath());
        const TexturePtr picture = Texture::Load(map->ResourcePath());
        ASSERT_TRUE(picture) << "there is no such image";
        ASSERT_EQ(VectorIntVariable(picture->Size()).AsString(), map->Size.AsString());

        // The + 1 takes in the last position: a picture of 24 by 24 has 13 by 13 windows of side
        // 12, and one of 12 by 12 has a single window.
        ForEachCell(picture->Size() - WINDOW_SIDE + 1, [&](Vec2Int corner) {
            SCOPED_TRACE(fmt::format("the window at {},{}", corner.x, corner.y));
            const std::vector<ColorUse> uses = ColorsOfWindow(*picture, corner);
            EXPECT_LE(uses.size(), MOST_COLORS);
            if (corner % WINDOW_SIDE == Vec2Int{}) {
                ExpectFairTile(uses);
            }
        });

        // The set is sorted, so its two ends are the darkest and the lightest grey.
        std::set<float> greys;
        ForEachCell(picture->Size(),
                    [&](Vec2Int cell) { greys.insert(picture->GetPixel(cell.x, cell.y).Luminance()); });
        EXPECT_GE(*greys.rbegin() - *greys.begin(), LEAST_CONTRAST);
    }
}

/// Where the picture's colours lie, whatever they are.
std::vector<int> PatternOf(const Texture& picture, bool isMirrored) {
    std::vector<Color> colors;
    std::vector<int> pattern;
    ForEachCell(picture.Size(), [&](Vec2Int cell) {
        const Color color = picture.GetPixel(isMirrored ? picture.Size().x - 1 - cell.x : cell.x, cell.y);
        pattern.push_back(static_cast<int>(std::ranges::find(colors, color) - colors.begin()));
        // A colour that isn't found gives the index one past the end, which is just the index it
        // gets when it is added here. Red, blue, red becomes 0, 1, 0, and so does green, white,
        // green.
        if (pattern.back() == std::ssize(colors)) {
            colors.push_back(color);
        }
    });
    return pattern;
}

TEST_F(PictureContentTest, EveryImageHangsOnceAndNoneIsARecolourOrAMirrorOfAnother) {
    std::map<std::vector<int>, std::string> seen;
    for (const std::string& path : Resources::List("MapImages")) {
        // Goes from the files to the rows, so it finds an image that no row uses, which a walk
        // over the table can't.
        EXPECT_EQ(std::ranges::count(Game().MapTable, path, &MapValue::ResourcePath), 1) << path << " in MapValue.xml";
        const TexturePtr picture = Texture::Load(path);
        for (const bool isMirrored : {false, true}) {
            // emplace leaves an existing entry alone and returns it, so the path compared is the
            // first one with this pattern. A symmetrical picture meets its own path on the
            // mirrored pass and is accepted.
            EXPECT_EQ(seen.emplace(PatternOf(Required(picture), isMirrored), path).first->second, path);
        }
    }
}

} // namespace
} // namespace Kelmo
