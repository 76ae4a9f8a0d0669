/*
 * Plays tween groups that a `TweenPool` keeps under a name, together with initial states and a
 * builder that fills a sequence. The fixture hangs the pool on "P" and lets the group "Slide" move
 * the grandchild "B". The tests then replay that group, play it in a copied hierarchy, add further
 * groups beside it and remove it. Frames are stepped by hand between a call to `Play` and the
 * checks.
 */
#include "Engine/UI/Text.h"
#include "Runtime/Tween/Authored/AuthoredTweens.h"
#include "Runtime/Tween/ZefTween.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

struct AuthoredGroups : AppTest {
    AuthoredGroups() {
        pool.AddGroup("Slide", {Initially::LocalPosition(hand, {-5, 0}), Initially::Enable(hand, false)},
                      [&](Tween& sequence) {
                          sequence.AddChild(Authored::Active(hand, false, true, 0.1f))
                              .AddChild(ZefTween::MoveLocal(hand, {0, 0}, {10, 0}, 0.1f))
                              .AddChild(Authored::Shake(hand, {3, 0}, 0.1f));
                      });
    }

    // `hand` and `pool` are initialised from `root`, so `root` has to stay declared first. The
    // constructor body, which uses both, runs after them.
    SceneObject& root = SceneObject::Create("P");
    SceneObject& hand = root.CreateChild("A").CreateChild("B");
    TweenPool& pool = root.AddComponent<TweenPool>();
};

TEST_F(AuthoredGroups, WaitToBePlayedAndReplayFromTheirInitialStates) {
    RunSeconds(1);
    EXPECT_EQ(hand.LocalPosition(), Vec2(0, 0));
    EXPECT_FALSE(ZefTween::IsCurrentDefaultPool(pool));

    // The middle round cancels after three frames and leaves `hand` at -5 and inactive, as the
    // initial states put it. The last round shows that a cancelled group still plays through to
    // 10.
    for (const bool isInterrupted : {false, true, false}) {
        Tween& group = pool.GetTween("Slide").Play();
        EXPECT_EQ(hand.LocalPosition(), Vec2(-5, 0));
        RunFrames(3);
        if (isInterrupted) {
            group.Cancel(group.Id);
        }
        RunSeconds(1);
        EXPECT_EQ(hand.LocalPosition(), Vec2(isInterrupted ? -5 : 10, 0));
        EXPECT_EQ(hand.IsActive(), !isInterrupted);
    }
}

TEST_F(AuthoredGroups, OfACopiedPoolMoveTheCopiedObjects) {
    auto& copy = root.Copy().RequireComponent<TweenPool>();
    copy.GetGroup(0).Play();
    RunSeconds(1);

    EXPECT_EQ(copy.GetTargetObject(pool.GetTargetPath(hand))->LocalPosition(), Vec2(10, 0));
    EXPECT_EQ(hand.LocalPosition(), Vec2(0, 0));
    // A path begins with the name of the pool's own object and lists each level below it, so
    // "P/B", which leaves out "A", finds nothing.
    EXPECT_EQ(pool.GetTargetPath(hand), "P/A/B");
    EXPECT_FALSE(pool.GetTargetObject("P/B"));
}

TEST_F(AuthoredGroups, OneMayFollowAnObjectThatTravelsAPathInItsParentsSpace) {
    root.SetLocalPosition({1000, 0});
    SceneObject& follower = SceneObject::Create("Follower");
    pool.AddGroup("Chase", {}, [&](Tween& sequence) {
        sequence.AddChild(ZefTween::Spawn()
                              .AddChild(Authored::MoveLocalByBezier(hand, {{0, 0}, {0, 9}, {9, 9}, {40, 20}}, 0.2f))
                              .AddChild(Authored::Follow(follower, {0, 0}, hand, 0.5f)));
    });
    pool.GetTween("Chase").Play();
    RunSeconds(1);
    // The path ends at (40, 20) in the space of "P", which stands at x = 1000, hence 1040 in the
    // world. Following lasts 0.5 seconds against 0.2 for the path, so the follower has time to
    // catch up.
    EXPECT_LT(glm::distance(follower.WorldPosition(), {1040, 20}), 0.01);
}

TEST_F(AuthoredGroups, OneThatIsRemovedLeavesTheNextPlayable) {
    auto& text = root.AddComponent<Text>();
    pool.AddGroup("Type", {Initially::UIText(root, "")},
                  [&](Tween& sequence) { sequence.AddChild(Authored::TypeWriting(root, "가bc", 0)); });
    Tween& removed = pool.GetGroup(0);
    pool.RemoveGroup(removed);
    EXPECT_THROW(removed.Play(), std::out_of_range);
    EXPECT_THAT([&] { pool.GetTween("Slide"); },
                testing::ThrowsMessage<std::out_of_range>("not found tween. Name = Slide/P/Type,5,"));

    const TweenTracker typing(pool.GetGroup(0).Play());
    std::string shown;
    // The size limit ends the loop even if the tween never completes.
    while (!typing.IsComplete() && shown.size() < 100) {
        RunFrames();
        shown += text.GetText() + "|";
    }
    EXPECT_THAT(shown, testing::EndsWith("가|가b|가bc|가bc|가bc|가bc|"));
}

} // namespace
} // namespace Kelmo
