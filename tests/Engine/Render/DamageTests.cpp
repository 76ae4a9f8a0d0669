/*
 * Checks which parts of the screen are found to differ between two frames. DamageOf draws a frame
 * before and a frame after a change and gives both draw lists to the finder, whose rectangles are
 * then compared in pixels. Scene positions count from the middle of the screen with y upwards,
 * whereas pixels count from the upper-left corner with y downwards. The last test turns this round
 * and shows that the display notices when damage is incomplete.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/Damage.h"
#include "Engine/Render/Renderer.h"
#include "Support/DrawingTest.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The screen is 100 pixels square; a pixel rectangle from its upper-left corner.
Rect Pixels(Vec2 min, Vec2 max) {
    return {min, max};
}

class Damages : public DrawingTest {
protected:
    /// Runs a frame after `change`, and gives where it differs from the frame before.
    const Damage& DamageOf(const std::function<void()>& change) {
        // These frames take in whatever the test has set up so far, so that only the change itself
        // counts as damage.
        RunFrames(2);
        // Kept as a copy, because the display's last list is a different one after the next frame.
        const DrawList before = host.display->LastList();
        change();
        RunFrames();
        return finder.Find(before, host.display->LastList());
    }

    DamageFinder finder;
};

TEST_F(Damages, AreTheOldAndNewPlacesOfWhatChanged) {
    auto& moving = Tile(RED, {-30, -30}, {10, 10});
    auto& fading = Tile(GREEN, {30, 30}, {10, 10});
    // Stays as it is, so it must not add a rectangle.
    Panel(BLUE, {0, 0}, {20, 20});

    const Damage& damage = DamageOf([&] {
        moving.Object().SetLocalPosition({-20, -30});
        fading.color = RED;
    });
    EXPECT_FALSE(damage.isWhole);
    // The moving tile covered 15 to 25 across and now covers 25 to 35; the two places touch and
    // come out as one. The fading tile stayed where it was, so its place is given once.
    EXPECT_THAT(damage.rects, UnorderedElementsAre(Pixels({15, 75}, {35, 85}), Pixels({75, 15}, {85, 25})));

    // A tile that vanishes damages the place it leaves, and a new one the place it takes.
    EXPECT_THAT(DamageOf([&] { fading.Object().SetActive(false); }).rects, ElementsAre(Pixels({75, 15}, {85, 25})));
    EXPECT_THAT(DamageOf([&] { Tile(RED, {-30, 30}, {10, 10}); }).rects, ElementsAre(Pixels({15, 15}, {25, 25})));
}

TEST_F(Damages, OfAFillThatGrewOrShrankAreItsEdges) {
    Panel(GREEN, {0, 0}, {60, 60});
    auto& fill = Panel(BLUE, {0, 0}, {20, 20});
    // Lies on top of the fill's middle, which keeps its color, so it needs no drawing again.
    Panel(RED, {0, 0}, {4, 4});

    // Growing by 2 around the center turns 40 to 60 into 39 to 61, which leaves a strip one pixel
    // wide at each side.
    EXPECT_THAT(DamageOf([&] { fill.Object().SetSize({22, 20}); }).rects,
                UnorderedElementsAre(Pixels({39, 40}, {40, 60}), Pixels({60, 40}, {61, 60})));
    EXPECT_THAT(DamageOf([&] { fill.Object().SetSize({22, 16}); }).rects,
                UnorderedElementsAre(Pixels({39, 40}, {61, 42}), Pixels({39, 58}, {61, 60})));
    // One that moved in the order is damaged whole.
    EXPECT_THAT(DamageOf([&] { fill.Object().SetSiblingIndex(0); }).rects, ElementsAre(Pixels({39, 42}, {61, 58})));
}

TEST_F(Damages, OfFillsThatGrewAndChangedPlacesCoverTheirOverlap) {
    auto& red = Panel(RED, {0, 0}, {20, 20});
    auto& blue = Panel(BLUE, {5, 0}, {20, 20});
    const Damage& damage = DamageOf([&] {
        red.Object().SetSiblingIndex(1);
        red.Object().SetSize({22, 20});
        blue.Object().SetSize({22, 20});
    });
    // Red reached from 40 to 60 and blue from 45 to 65. Where they overlap, the new order changes
    // the color, though neither fill's edges lie across all of it. One rectangle has to cover this
    // area by itself.
    const Rect overlap = Pixels({45, 40}, {59, 60});
    EXPECT_TRUE(
        std::ranges::any_of(damage.rects, [&](const Rect& rect) { return rect.Intersection(overlap) == overlap; }));
}

// The dim fills the screen, yet a hole that widens from 65 to 75 into 64 to 76 changes just one
// column at each side. The other hole stays put and adds nothing.
TEST_F(Damages, OfADimAreWhereItsHolesChanged) {
    SceneObject& overlay = Box({}, Vec2{SIDE});
    Panel(BLUE, {}, Vec2{SIDE}, &overlay).material = Material::Dim;
    SceneObject& hole = Box({20, 20}, {10, 10}, &overlay);
    hole.AddComponent<Image>().material = Material::CutOut;
    Box({-20, -20}, {10, 10}, &overlay).AddComponent<Image>().material = Material::CutOut;

    EXPECT_THAT(DamageOf([&] { hole.SetSize({12, 10}); }).rects,
                UnorderedElementsAre(Pixels({64, 25}, {65, 35}), Pixels({75, 25}, {76, 35})));
}

TEST_F(Damages, CoverWhereTwoThingsChangedPlaces) {
    auto& under = Tile(RED, {0, 0}, {20, 20});
    auto& over = Tile(GREEN, {5, 0}, {20, 20});
    over.sortingOrder = 1;
    // Far from the other two, to show that the damage stays near the overlap.
    Tile(BLUE, {-40, -40}, {10, 10});

    // Either of the two may be the one that moved in the list; both cover their overlap.
    const Damage& damage = DamageOf([&] { under.sortingOrder = 2; });
    ASSERT_EQ(damage.rects.size(), 1);
    EXPECT_TRUE(damage.rects[0].Intersection(Pixels({45, 40}, {60, 60})) == Pixels({45, 40}, {60, 60}));
    EXPECT_FALSE(damage.rects[0].Overlaps(Pixels({5, 85}, {15, 95})));
}

TEST_F(Damages, AreWholeWhenTheFrameCannotBeKept) {
    auto& tile = Tile(RED, {0, 0}, {10, 10});
    // A tile that grows to 20 is the counterexample: it changes only part of the frame. A new
    // camera background, another scale and a tile over 81 percent of the screen each make the
    // damage whole.
    EXPECT_FALSE(DamageOf([&] { tile.size = Vec2{20}; }).isWhole);
    EXPECT_TRUE(DamageOf([&] { Box({}, {}).AddComponent<Camera>().backgroundColor = Colors::WHITE; }).isWhole);
    EXPECT_TRUE(DamageOf([&] { host.display->scale = 2; }).isWhole);
    EXPECT_TRUE(DamageOf([&] { tile.size = Vec2{90}; }).isWhole);
}

TEST_F(Damages, AreMergedIntoAFewRectanglesThatDoNotOverlap) {
    std::vector<SpriteRenderer*> tiles;
    for (int i = 0; i < 20; ++i) {
        // Tiles alternate between an upper and a lower row. Neighbors in a row are 9 apart and 3
        // wide, so the 20 changes start out as separate rectangles and have to be merged.
        tiles.push_back(&Tile(RED, {-45 + 4.5f * static_cast<float>(i), i % 2 == 0 ? 40 : -40}, {3, 3}));
    }
    const Damage& damage = DamageOf([&] {
        for (SpriteRenderer* tile : tiles) {
            tile->color = GREEN;
        }
    });
    ASSERT_FALSE(damage.isWhole);
    EXPECT_LE(damage.rects.size(), Damage::MOST_RECTS);
    for (size_t a = 0; a < damage.rects.size(); ++a) {
        for (size_t b = a + 1; b < damage.rects.size(); ++b) {
            EXPECT_FALSE(damage.rects[a].Overlaps(damage.rects[b]));
        }
    }
}

TEST_F(Damages, LeftOutAreSeenByTheTestsCheck) {
    auto& left = Tile(RED, {-30, 0}, {10, 10});
    auto& right = Tile(RED, {30, 0}, {10, 10});
    RunFrames(2);
    left.color = GREEN;
    right.color = GREEN;
    Global<Renderer>().checksUnaskedFrames = false;
    // Off while the two lists are gathered, and on again before they are presented by hand.
    host.display->checksDamage = false;
    RunFrames();

    // The same frame again, over the one before it, with one of its two rectangles left out.
    const DrawList after = host.display->LastList();
    // Going back to red gives the earlier frame of the pair, so the lists are gathered in reverse
    // order.
    left.color = RED;
    right.color = RED;
    RunFrames();
    const DrawList before = host.display->LastList();
    host.display->checksDamage = true;
    // Puts the red frame on the display as the base that the partial drawing is laid over.
    host.display->Present(before, Damage::Whole());
    Damage damage = finder.Find(before, after);
    ASSERT_EQ(damage.rects.size(), 2);
    // Whichever rectangle goes, its tile stays red on the display where the whole frame has it
    // green. The size is asserted first, so that exactly one rectangle remains.
    damage.rects.pop_back();
    host.display->Present(after, damage);
    EXPECT_THAT(TakeErrors(), ElementsAre("A frame drawn where it changed differs from the whole frame"));
}

} // namespace
} // namespace Kelmo
