/*
 * Checks copying, templates, anchored rectangles and changes of parent. Bell and Door exist for
 * the copying tests: Door refers to bells through references, an interface and callbacks, and the
 * bells count their rings, which tells where each copied link leads.
 */
#include "Engine/Scene/Resources.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

struct IRinger {
    virtual ~IRinger() = default;
    virtual void Ring() = 0;
};

struct Bell : Component, IRinger {
    void Ring() override { ++rings; }
    int rings = 0;
};

struct Door : Component {
    // Refers to the interface, which is no component itself, so copying has to find the matching
    // object through it.
    std::vector<Ref<IRinger>> bells;
    Ref<SceneObject> handle;
    Callbacks<> onOpened;
};

using SceneObjects = AppTest;

TEST_F(SceneObjects, ACopyPointsAtItsOwnPartsAndSharesWhatIsOutside) {
    auto& outside = SceneObject::Create("outside").AddComponent<Bell>();
    auto& door = SceneObject::Create("door").AddComponent<Door>();
    auto& inside = door.Object().CreateChild("inside").AddComponent<Bell>();
    door.bells = {inside, outside};
    door.handle = inside.Object();
    door.onOpened.Wire({&inside, &Bell::Ring});
    door.onOpened.Wire({&outside, &Bell::Ring});
    // Handlers given to Add stay with the original, while those given to Wire are copied and
    // redirected.
    door.onOpened.Add([] { ADD_FAILURE() << "a run-time handler was copied"; });

    const Door& copy = door.Object().Copy().RequireComponent<Door>();
    const Bell& copiedBell = copy.Object().Child(0).RequireComponent<Bell>();
    copy.onOpened();
    copy.bells[0]->Ring();
    copy.bells[1]->Ring();

    EXPECT_EQ(copy.Object().name, "door(Clone)");
    EXPECT_EQ(copy.handle, copiedBell.Object());
    // One ring comes from the copied callbacks and one from the copied list. The outside bell gets
    // the same two, the original inner bell none.
    EXPECT_EQ(copiedBell.rings, 2);
    EXPECT_EQ(outside.rings, 2);
    EXPECT_EQ(inside.rings, 0);
    EXPECT_EQ(Ref<SceneObject>(door.handle), inside.Object());
}

TEST_F(SceneObjects, ATemplateSleepsAndItsCopiesWake) {
    Resources::RegisterTemplate("Prefabs/Bell", [](SceneObject& root) { root.AddComponent<Bell>(); });
    const SceneObject& source = Resources::LoadTemplate("Prefabs/Bell");

    EXPECT_TRUE(source.Copy().RequireComponent<Bell>().IsLive());
    EXPECT_FALSE(source.RequireComponent<Bell>().IsLive());
}

TEST_F(SceneObjects, AnchorsFollowTheParentsRectangle) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetSize({200, 100});
    SceneObject& bar = parent.CreateChild("bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -30}, {-10, 0});
    // Both anchors lie on the parent's top edge, y = 50, and span its width. The offsets are added
    // to them: -100 + 10 = -90, 50 - 30 = 20, 100 - 10 = 90 and 50 + 0 = 50.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-90, 20}, {90, 50}}));

    parent.SetSize({400, 200});
    parent.SetLocalScale({2, 2});
    EXPECT_EQ(bar.WorldRect(), (Rect{{-380, 140}, {380, 200}}));
    EXPECT_EQ(bar.LocalPosition(), Vec2(0, 85));
    // The local position is measured from the parent's centre, the anchored one from the anchors
    // at y = 100: 85 - 100 = -15.
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(0, -15));
}

TEST_F(SceneObjects, ANewParentKeepsTheWorldPlacementUnlessItsScaleIsZero) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPosition({100, 0});
    parent.SetLocalScale({2, 2});
    parent.SetLocalRotation(90);
    SceneObject& child = SceneObject::Create("child");
    child.SetLocalPosition({100, 40});

    child.SetParent(parent);
    EXPECT_EQ(child.WorldPosition(), Vec2(100, 40));
    // The child is (0, 40) away from the parent. Turning that back by 90 degrees gives (40, 0),
    // and dividing by the scale of 2 gives (20, 0).
    EXPECT_EQ(child.LocalPosition(), Vec2(20, 0));
    EXPECT_EQ(child.LocalScale(), Vec2(0.5f));

    SceneObject& flat = SceneObject::Create("flat");
    flat.SetLocalScale({0, 1});
    child.SetParent(flat);
    // A scale of zero cannot be undone, so the local position is kept instead.
    EXPECT_EQ(child.LocalPosition(), Vec2(20, 0));
    EXPECT_THROW(flat.SetParent(child), std::logic_error);
}

} // namespace
} // namespace Kelmo
