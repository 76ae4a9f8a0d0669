/*
 * Builds small trees of boxes under one root, lets frames run or forces a layout, and compares the
 * resulting sizes and rectangles with values worked out by hand. Positions have their origin in
 * the middle of the root and y pointing up, so a centred box 400 wide spans -200 to 200. Most
 * expectations are read after RunFrames, since that is when changed groups settle; Layout::Force
 * is the way to get there without a frame.
 */
#include "Engine/UI/Layout/ContentSizeFitter.h"
#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Support/AppTest.h"
#include "Support/UIParts.h"

namespace Kelmo {
namespace {

struct LayoutTest : AppTest {
    SceneObject& root = SceneObject::Create("Root");
};

void FitHeight(SceneObject& object) {
    object.AddComponent<ContentSizeFitter>().fitsHeight = true;
}

// The row spans x -200 to 200 and y -50 to 50. Left padding puts the first box at -180 and top
// padding puts its upper edge at 45. The second starts after 50 of width and 10 of spacing, at
// -120. Neither the inactive box nor the one that ignores the layout takes up room.
TEST_F(LayoutTest, ARowLinesUpItsActiveChildrenWhateverTheirPivots) {
    SceneObject& row = AddBox(root, {400, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.padding = {.left = 20, .top = 5};
    group.alignment = {0, 1};
    SceneObject& first = AddBox(row, {50, 30});
    first.SetPivot({1, 0});
    AddBox(row, {99, 99}).SetActive(false);
    SceneObject& loose = AddBox(row, {10, 10}, {7, 7});
    loose.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    SceneObject& second = AddBox(row, {1, 40});
    // The preferred width of 80 wins over the box's own width of 1, hence the span from -120 to
    // -40.
    second.AddComponent<LayoutElement>().SetPreferredWidth(80);
    RunFrames();
    EXPECT_EQ(first.WorldRect(), (Rect{{-180, 15}, {-130, 45}}));
    EXPECT_EQ(second.WorldRect(), (Rect{{-120, 5}, {-40, 45}}));
    EXPECT_EQ(loose.WorldPosition(), Vec2(7, 7));

    first.SetActive(false);
    RunFrames();
    EXPECT_EQ(second.WorldRect().min.x, -180);
}

// Widths go down and heights come up: 200 less two paddings of 20 leaves the label 160, and the
// label's height plus the same 40 makes the outer height.
TEST_F(LayoutTest, ALongerTextGrowsNestedPanelsInOneFrameAndAtOnceWhenForcedWhileHidden) {
    SceneObject& outer = AddBox(root, {200, 0});
    SceneObject& inner = AddBox(outer, {});
    SceneObject& label = AddBox(inner, {});
    for (SceneObject* panel : {&outer, &inner}) {
        auto& group = panel->AddComponent<VerticalLayoutGroup>();
        group.stretchesChildren = true;
        group.padding = {10, 10, 10, 10};
        FitHeight(*panel);
    }
    auto& text = label.AddComponent<Text>();
    FitHeight(label);
    text.SetText("One");
    RunFrames();
    const float oneLine = label.Size().y;
    EXPECT_EQ(label.Size().x, 160);

    text.SetText("Several words that need more lines");
    RunFrames();
    EXPECT_GT(label.Size().y, 2 * oneLine);
    EXPECT_FLOAT_EQ(outer.Size().y, label.Size().y + 40);
    EXPECT_NEAR(label.WorldRect().max.y, outer.WorldRect().max.y - 20, 0.01);

    // With the root inactive and no frame run, only the forced layout can bring the outer height
    // back to one line.
    root.SetActive(false);
    text.SetText("One");
    Layout::Force(outer);
    EXPECT_FLOAT_EQ(outer.Size().y, oneLine + 40);
}

// The item is added to the copy alone, so it is the copied group that must place it: upper edge at
// 50, half a height of 5 below that, centre at 45.
TEST_F(LayoutTest, ACopyOfASettledGroupIsLaidOutToo) {
    SceneObject& column = AddBox(root, {100, 100});
    column.AddComponent<VerticalLayoutGroup>().alignment = {0.5f, 1};
    SceneObject& copy = column.Copy(&root);
    SceneObject& item = AddBox(copy, {10, 10});
    RunFrames();
    EXPECT_EQ(item.WorldPosition(), Vec2(0, 45));
}

// The root's scale of 0 flattens every world rectangle, so the bounds cannot be derived from
// those. In the box's own space the child reaches from 25 to 35; seen from the root that is
// doubled and moved by 100, so 35 becomes 170.
TEST_F(LayoutTest, RelativeBoundsCoverActiveDescendantsEvenUnderAFlatAncestor) {
    root.SetLocalScale({0, 0});
    SceneObject& box = AddBox(root, {20, 20}, {100, 0});
    box.SetLocalScale({2, 2});
    AddBox(box, {10, 10}, {30, 0});
    AddBox(box, {999, 999}).SetActive(false);
    EXPECT_EQ(Layout::RelativeBounds(box, box), (Rect{{-10, -10}, {35, 10}}));
    EXPECT_EQ(Layout::RelativeBounds(root, box), (Rect{{80, -20}, {170, 20}}));
}

} // namespace
} // namespace Kelmo
