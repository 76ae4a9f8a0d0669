/*
 * Builds coloured boxes on a small black screen and compares single pixels of a captured frame.
 * Box makes the object, Panel and Tile put an image or a sprite on it, and ExpectPixels runs a
 * frame and reads the result. The PrintTo functions make failed comparisons readable.
 */
#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Support/AppTest.h"

namespace Kelmo {

// GoogleTest finds this by the namespace of its argument, so it must stay in the same namespace as
// the type.
inline void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// For tests that read pixels back. The screen is 100 units square and black, with the world's origin in its middle.
class DrawingTest : public AppTest {
protected:
    static constexpr Color RED{1, 0, 0};
    static constexpr Color GREEN{0, 1, 0};
    static constexpr Color BLUE{0, 0, 1};
    static constexpr int SIDE = 100;

    DrawingTest() {
        info.screenSize = {SIDE, SIDE};
        host.display->checksDamage = true;
        // The screen size is passed on at launch, so it takes effect only with a relaunch after it
        // is set.
        Relaunch();
    }

    static SceneObject& Box(Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = parent ? parent->CreateChild("Box") : SceneObject::Create("Box");
        object.SetSize(size);
        object.SetLocalPosition(position);
        return object;
    }

    static Image& Panel(Color color, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        return Box(position, size, parent).AddComponent<Image>([&](Image& image) { image.color = color; });
    }

    static SpriteRenderer& Tile(Color color, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        // The box gets no size of its own, because the renderer's size decides how large the tile
        // is drawn.
        auto& tile = Box(position, {}, parent).AddComponent<SpriteRenderer>();
        // The square is white, so tinting it gives exactly the requested colour.
        tile.sprite = Sprite::FromSvg(R"(<svg width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)");
        tile.size = size;
        tile.color = color;
        return tile;
    }

    /// Two pixels side by side.
    static SpritePtr Pair(Color left, Color right) {
        const TexturePtr texture = Texture::Create({2, 1});
        texture->SetPixel(0, 0, left);
        texture->SetPixel(1, 0, right);
        return Sprite::Create(texture);
    }

    /// Runs a frame and expects each colour at its point, given from the middle of the screen with y up.
    void ExpectPixels(std::initializer_list<std::pair<Vec2, Color>> expected,
                      std::source_location caller = std::source_location::current()) {
        const Bitmap frame = Screenshot();
        for (const auto& [point, color] : expected) {
            // Moves the origin to the upper left corner and turns y around. The point (-20, 10)
            // becomes (50 - 20, 50 - 10) = (30, 40), and at a display scale of 2 it is pixel (60,
            // 80).
            const Vec2Int pixel = Vec2{SIDE / 2.0f + point.x, SIDE / 2.0f - point.y} * host.display->scale;
            EXPECT_EQ(frame.At(pixel.x, pixel.y), Color32::From(color))
                << fmt::format("at ({}, {}), from line {}", point.x, point.y, caller.line());
        }
    }
};

} // namespace Kelmo
