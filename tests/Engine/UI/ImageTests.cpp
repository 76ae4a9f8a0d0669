/*
 * Checks how UI images are sliced, tiled, tinted, cut out and clipped, and which of them a touch
 * hits. The drawing tests compare pixels at offsets from the middle of the view, while the hit
 * tests use screen coordinates, where the middle is (50, 50).
 */
#include "Engine/Render/SortingGroup.h"
#include "Engine/UI/RectMask.h"
#include "Support/DrawingTest.h"

namespace Kelmo {
namespace {

using Colors::BLACK;
using Colors::WHITE;
using Images = DrawingTest;

TEST_F(Images, NineSliceKeepsItsBordersAtAnyScale) {
    auto& image = Panel(WHITE, {}, {80, 60});
    image.sprite = Sprite::FromSvg(R"(<svg width="20" height="20" data-border="8">
        <rect width="20" height="20" fill="#f00"/><rect x="4" y="2" width="12" height="12" fill="#0f0"/></svg>)");
    // Borders keep their own size, and the green starts 4 from the left, 2 from the top and 6 from
    // the bottom. Its edges are thus at -40 + 4 = -36, 30 - 2 = 28 and -30 + 6 = -24.
    ExpectPixels({{{-36.5f, 0}, RED},
                  {{-35.5f, 0}, GREEN},
                  {{0, 28.5f}, RED},
                  {{0, 27.5f}, GREEN},
                  {{0, -23.5f}, GREEN},
                  {{0, -24.5f}, RED},
                  {{39.5f, -29.5f}, RED},
                  {{40.5f, 0}, BLACK}});

    image.Object().SetSize({8, 60});
    // Two borders of 8 do not fit into a width of 8, so they shrink by half, and in height as
    // well: the red strip at the top is 1 high, not 2.
    ExpectPixels({{{-2.5f, 0}, RED}, {{-0.5f, 0}, GREEN}, {{0, 28.5f}, GREEN}});

    image.Object().SetSize({SIDE, SIDE});
    image.sprite =
        Sprite::FromSvg(R"(<svg viewBox="0 0 9 9" data-border="4"><path d="M0 0h9v9h-9z" fill="#fff"/></svg>)");
    image.SetAlpha(0.5f);
    // Each scale is drawn twice, for the frame in which it changes and the one after. Slices that
    // part or overlap would differ from 128.
    for (const float scale : {0.61f, 0.61f, 1.37f, 1.37f}) {
        host.display->scale = scale;
        EXPECT_THAT(Screenshot().pixels, testing::Each(Color32{128, 128, 128, 255})) << scale;
    }
}

TEST_F(Images, TilesFitsAndGreys) {
    auto& image = Panel(WHITE, {}, {50, 40});
    image.sprite = Pair(RED, GREEN);
    image.spriteScale = 10;
    image.type = ImageType::Tiled;
    // The two-pixel sprite repeats every 20 units from the left edge at -25, so the third copy is
    // cut off after its red half.
    ExpectPixels({{{-20, -15}, RED}, {{-10, 15}, GREEN}, {{24.5f, 0}, RED}, {{25.5f, 0}, BLACK}});

    image.type = ImageType::Simple;
    image.preserveAspect = true;
    // A sprite twice as wide as high takes 50 by 25 of the panel and ends at y = 12.5.
    ExpectPixels({{{-20, 11}, RED}, {{20, -11}, GREEN}, {{20, 14}, BLACK}});

    image.material = Material::Grey;
    image.SetNativeSize();
    // The greys are weighted by brightness: 0.299 * 255 is about 76 (0x4c) for red, 0.587 * 255
    // about 150 (0x96) for green.
    ExpectPixels({{{-5, 0}, Color::Hex(0x4c4c4c)}, {{5, 0}, Color::Hex(0x969696)}, {{11, 0}, BLACK}});
}

TEST_F(Images, DimIsClearInItsCutOuts) {
    Panel(WHITE, {}, {SIDE, SIDE});
    SceneObject& spotlight = Box({}, {});
    Panel(BLACK.WithAlpha(0.6f), {}, {SIDE, SIDE}, &spotlight).material = Material::Dim;
    auto& round = Panel(RED, {-10, 0}, {40, 40}, &spotlight);
    round.material = Material::CutOut;
    round.sprite = Sprite::FromSvg(R"(<svg viewBox="0 0 2 2"><circle cx="1" cy="1" r="1"/></svg>)");
    auto& square = Panel(RED, {20, 20}, {30, 30}, &spotlight);
    square.material = Material::CutOut;

    const Color dimmed = Color::Hex(0x666666);
    // White under 60 percent black leaves 0.4 * 255 = 102 (0x66). The point (9, 19) lies in the
    // square but in an empty corner of the round sprite's box, which must not undo the cut.
    ExpectPixels({{{-10, 0}, WHITE}, {{-28, -18}, dimmed}, {{-40, 0}, dimmed}, {{9, 19}, WHITE}, {{30, 30}, WHITE}});

    square.Object().SetActive(false);
    round.Object().SetLocalScale({});
    EXPECT_THAT(Screenshot().pixels, testing::Each(Color32::From(dimmed)));
}

TEST_F(Images, NestedMasksClipPixelsAndHits) {
    SceneObject& outer = Box({}, {40, 80});
    SceneObject& inner = Box({}, {80, 40}, &outer);
    outer.AddComponent<RectMask>();
    inner.AddComponent<RectMask>();
    auto& panel = Panel(RED, {}, {SIDE, SIDE}, &inner);
    ExpectPixels({{{19.5f, 19.5f}, RED}, {{20.5f, 0}, BLACK}, {{0, 20.5f}, BLACK}});
    // The masks overlap in a 40 by 40 square, which ends at 50 + 20 = 70 on the screen.
    EXPECT_EQ(TopmostHit({69.5f, 69.5f}), &panel);
    EXPECT_EQ(TopmostHit({70.5f, 50}), nullptr);
    EXPECT_EQ(TopmostHit({50, 70.5f}), nullptr);
}

TEST_F(Images, HitsComeTopmostFirst) {
    auto& raised = Panel(RED, {}, {20, 20});
    raised.Object().AddComponent<SortingGroup>().sortingOrder = 1;
    auto& parent = Panel(RED, {}, {20, 20});
    auto& invisible = Panel(Colors::CLEAR, {}, {20, 20}, &parent.Object());
    Panel(RED, {}, {20, 20}).takesHits = false;
    Panel(RED, {}, {20, 20}).SetEnabled(false);
    Panel(RED, {}, {20, 20}).Object().SetLocalScale({});
    // Turned, this panel reaches 14.1 from its centre, and the tested point is 9 + 9 = 18 away by
    // the diamond's measure. Unturned, it would be hit.
    Panel(RED, {9, 9}, {20, 20}).Object().SetLocalRotation(45);
    Tile(RED, {}, {20, 20});

    // A clear colour does not prevent a hit, and a child comes before its parent. The sprite tile
    // is not among the graphics tested.
    EXPECT_EQ(HitTest({50, 50}), (std::vector<Ref<Graphic>>{raised, invisible, parent}));
}

} // namespace
} // namespace Kelmo
