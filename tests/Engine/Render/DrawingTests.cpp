/*
 * Draws small scenes on a test display and checks the pixels or the list of quads that come out. A
 * typical test builds tiles and panels, takes a picture through ExpectPixels, changes a property
 * and looks again, so each step relies on the state left by the one before. Pixel positions are
 * offsets from the middle of a view 100 units high. PlainSquare serves the test of when a frame is
 * built at all.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SortingGroup.h"
#include "Support/DrawingTest.h"

#include <set>

namespace Kelmo {
namespace {

using Colors::BLACK;
using Colors::WHITE;
using Drawing = DrawingTest;

TEST_F(Drawing, OrderIsLayerThenOrderThenHierarchy) {
    auto& sprite = Tile(RED, {}, {20, 20});
    SceneObject& group = Box({}, {});
    Panel(GREEN, {}, {20, 20}, &group);
    ExpectPixels({{{0, 0}, GREEN}});

    sprite.sortingOrder = 1;
    ExpectPixels({{{0, 0}, RED}});

    // The layer is compared before the order, so the group rises above the sprite's order 1 in
    // spite of its own -5.
    auto& outer = group.AddComponent<SortingGroup>();
    outer.sortingLayer = SortingLayer::UI;
    outer.sortingOrder = -5;
    ExpectPixels({{{0, 0}, GREEN}});

    // A nested group sorts within its parent group: Back puts the blue panel behind its green
    // sibling, so it shows past the green edge at 10.
    auto& inner = Panel(BLUE, {}, {40, 40}, &group).Object().AddComponent<SortingGroup>();
    inner.sortingLayer = SortingLayer::Back;
    ExpectPixels({{{0, 0}, GREEN}, {{15, 0}, BLUE}});

    group.SetActive(false);
    ExpectPixels({{{0, 0}, RED}, {{15, 0}, BLACK}});
}

TEST_F(Drawing, SpriteMaskClipsOnlyTheSpritesThatAsk) {
    auto& mask = Box({}, {20, 100}).AddComponent<SpriteMask>();
    auto& masked = Tile(RED, {0, 20}, {30, 30});
    masked.maskInteraction = MaskInteraction::VisibleInsideMask;
    masked.Object().SetLocalRotation(45);
    Tile(GREEN, {0, -20}, {60, 10});
    // The mask spans x from -10 to 10. Turned by 45 degrees, the tile is a diamond reaching 15 *
    // 1.41 = 21.2 from its centre, so (0, 38) is inside at 18 and (9, 38) outside at 9 + 18 = 27.
    ExpectPixels({{{9.5f, 20}, RED}, {{10.5f, 20}, BLACK}, {{9, 38}, BLACK}, {{0, 38}, RED}, {{25, -20}, GREEN}});

    mask.SetEnabled(false);
    ExpectPixels({{{15, 20}, RED}});
}

TEST_F(Drawing, PixelArtIsUnfilteredAndFollowsFlipsTurnsAndWrites) {
    auto& art = Tile(WHITE, {}, {40, 40});
    art.sprite = Pair(RED, GREEN);
    ExpectPixels({{{-0.5f, 0}, RED}, {{0.5f, 0}, GREEN}});

    art.flipX = true;
    ExpectPixels({{{-0.5f, 0}, GREEN}, {{0.5f, 0}, RED}});

    art.Object().SetLocalRotation(90);
    // The flip and the turn have put texel (0, 0) at the top, and the write must reach a texture
    // that was already drawn.
    art.sprite->GetTexture()->SetPixel(0, 0, BLUE);
    ExpectPixels({{{0, -0.5f}, GREEN}, {{0, 0.5f}, BLUE}});
}

TEST_F(Drawing, TranslucentTilesNeitherPartNorOverlapAtAnyScale) {
    constexpr float CELL = 13;
    SceneObject& board = Box({0.3f, -0.5f}, {});
    for (int i = 0; i < 81; ++i) {
        Tile(WHITE.WithAlpha(0.5f), Vec2(i % 9 - 4, i / 9 - 4) * CELL, Vec2(CELL), &board);
    }
    // Half-transparent white over black gives 128. A gap between tiles would leave a darker pixel,
    // an overlap a lighter one near 191.
    for (const float scale : {1.0f, 0.5f, 0.63f, 0.75f, 1.37f, 2.5f}) {
        host.display->scale = scale;
        for (const char* moment : {"while the scale changes", "at rest"}) {
            EXPECT_THAT(Screenshot().pixels, testing::Each(Color32{128, 128, 128, 255})) << scale << ' ' << moment;
        }
    }
}

TEST_F(Drawing, ShapesAreSharpAtRestAndHaveNoDarkFringeInMotion) {
    auto& shape = Tile(WHITE, {}, {80, 80});
    shape.sprite = Sprite::FromSvg(R"(<svg viewBox="0 0 4 2"><rect width="1" height="1" fill="#fff"/></svg>)");
    // The 4 by 2 view box is stretched over 80 by 80 units, so the square fills x from -40 to -20
    // and y from 0 to 40.
    ExpectPixels({{{-20.5f, 0.5f}, WHITE}, {{-19.5f, 0.5f}, BLACK}, {{-20.5f, -0.5f}, BLACK}});

    Box({}, {}).AddComponent<Camera>().backgroundColor = WHITE;
    shape.Object().SetLocalRotation(20);
    shape.Object().SetLocalScale(Vec2(1.13f));
    // White on white would reveal an edge blended with the black of transparent texels.
    EXPECT_THAT(Screenshot().pixels, testing::Each(Color32::From(WHITE)));
}

TEST_F(Drawing, CameraFramesTheWorld) {
    EXPECT_EQ(Camera::ScreenToWorld({0, 100}), Vec2(-50, 50));

    auto& camera = Box({200, 0}, {}).AddComponent<Camera>();
    camera.orthographicSize = 100;
    camera.backgroundColor = BLUE;
    Tile(RED, {240, 0}, {20, 20});
    // The size is half the view's height, so a world unit takes half a screen unit: the tile's
    // left edge at 230 lies (230 - 200) / 2 = 15 from the middle.
    ExpectPixels({{{16, 0}, RED}, {{14, 0}, BLUE}});
    EXPECT_EQ(Camera::WorldToScreen({240, 0}), Vec2(70, 50));
    EXPECT_EQ(Camera::ScreenToWorld({70, 50}), Vec2(240, 0));

    camera.Object().Destroy();
    RunFrames();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Drawing, DotsTravelAlongALine) {
    auto& line = Box({}, {}).AddComponent<LineRenderer>();
    line.points = {{-40, 0}, {0, 0}, {0, 40}};
    line.width = 10;
    line.repeatCount = 4;
    ExpectPixels({{{-20, 0}, WHITE}, {{-10, 0}, BLACK}, {{0, 20}, WHITE}});

    line.speed = 1;
    // The 80-unit line carries a dot every 20 units. About half a second shifts them by 10, so
    // dots and gaps trade places.
    RunFrames(28);
    ExpectPixels({{{-20, 0}, BLACK}, {{-10, 0}, WHITE}, {{0, 30}, WHITE}});
}

TEST_F(Drawing, OnlyWhatShowsAndChangesIsPresented) {
    auto& tile = Tile(RED, {}, {10, 10});
    Panel(GREEN, {20, 0}, {10, 10});
    auto& outside = Tile(RED, {70, 0}, {10, 10});
    RunFrames();
    // This tile spans 65 to 75, beyond the view's edge at 50, so neither a quad nor a new present
    // may come from it.
    outside.color = BLUE;
    RunFrames(3);
    EXPECT_EQ(host.display->presentCount, 1);
    EXPECT_EQ(host.display->LastList().quads.size(), 2);
    EXPECT_EQ(host.display->DrawCalls(), 1);

    host.display->isMinimised = true;
    tile.color = BLUE;
    RunFrames();
    EXPECT_EQ(host.display->presentCount, 1);

    host.display->isMinimised = false;
    ExpectPixels({{{0, 0}, BLUE}});
}

/// A square whose colour is a plain field, which asks for no redraw when it changes.
class PlainSquare : public Drawable {
public:
    Rect LocalBounds() const override { return {Vec2{-5}, Vec2{5}}; }
    void Enqueue(DrawQueue& queue, const DrawScope& scope) override { queue.Add(*this, LocalBounds(), scope); }
    void Draw(Painter& painter) const override { painter.Fill(LocalBounds(), plainColor); }

    Color plainColor = Colors::WHITE;
};

TEST_F(Drawing, AFrameIsBuiltOnlyWhenARedrawIsAskedForAndTestsCheckThatItIs) {
    auto& square = Box({}, {}).AddComponent<PlainSquare>();
    ExpectPixels({{{0, 0}, WHITE}});

    // The frame after one that was asked for is built too.
    RunFrames();
    // With the check off, a frame nobody asked for is skipped and the old picture stays. With it
    // on, the frame is built anyway and a difference is logged as an error.
    Global<Renderer>().checksUnaskedFrames = false;
    square.plainColor = BLUE;
    ExpectPixels({{{0, 0}, WHITE}});
    Redraw::Request();
    ExpectPixels({{{0, 0}, BLUE}});

    RunFrames();
    Global<Renderer>().checksUnaskedFrames = true;
    square.plainColor = GREEN;
    ExpectPixels({{{0, 0}, GREEN}});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("A frame changed though no redraw was asked for"));
}

TEST_F(Drawing, AtlasStaysBoundedAndKeepsWhatIsInUse) {
    auto& passing = Tile(WHITE, {}, {10, 10});
    Tile(RED, {}, {10, 10});
    int highestPage = 0;
    for (int i = 0; i < 200; ++i) {
        passing.sprite = Sprite::Create(Texture::Create({200, 200}));
        RunFrames();
        highestPage = std::max(highestPage, host.display->LastList().quads.front().image->page->index);
    }
    // Each texture is used for one frame, so its space has to be reused, while the red tile, drawn
    // all along, must keep its image.
    EXPECT_LE(highestPage, 2);
    ExpectPixels({{{0, 0}, RED}});
}

TEST_F(Drawing, ZoomingBorrowsAFewSizes) {
    SceneObject& tile = Tile(RED, {}, {20, 20}).Object();
    std::set<int> widths;
    for (int i = 0; i < 100; ++i) {
        tile.SetLocalScale(Vec2(1 + static_cast<float>(i) * 0.03f));
        RunFrames();
        widths.insert(host.display->LastList().quads.front().image->size.x);
    }
    EXPECT_LE(widths.size(), 6);
}

} // namespace
} // namespace Kelmo
