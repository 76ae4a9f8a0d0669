/*
 * Drives single tweens, sequences, spawns and routine fades frame by frame and checks when they
 * end and what they write to the scene. Most tests subscribe notes that append a word and the
 * current frame number to a shared diary, so one string proves both order and timing. A tween made
 * between frames takes its first step in the next one, which is why a timer of one frame made
 * before the first frame ends at 1.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Image.h"
#include "Runtime/Tween/RoutineTween.h"
#include "Runtime/Tween/ZefTween.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Sixteen frames a second, so that every step is exact.
struct Tweens : AppTest {
    static constexpr float FRAME = 1.0f / 16;

    Tweens() { Time::Current().targetFrameRate = 16; }

    // The word is copied, but the frame number is read when the action runs, so "a@2" tells when
    // something happened and not when it was subscribed.
    Action<> Note(std::string word) {
        return [this, word] { diary += word + "@" + std::to_string(Time::Current().frameCount) + " "; };
    }
    Tween& Timer(int frames, std::string name) {
        return ZefTween::Delay(static_cast<float>(frames) * FRAME).SubscribeComplete(Note(std::move(name)));
    }

    std::string diary;
    SceneObject& object = SceneObject::Create("Object");
};

TEST_F(Tweens, StartInTheFrameAfterTheyWereMadeAndRepeatAsAsked) {
    ZefTween::DelayOneFrame().SubscribeComplete([&] {
        // Made in frame 1, the interval starts in frame 2 and needs two frames a cycle. Two
        // repeats mean three cycles, which end in frames 3, 5 and 7.
        ZefTween::Interval(2 * FRAME, 2)
            .SubscribeStart(Note("start"))
            .SubscribeRepeat([&](Tween&, int number) { Note(std::to_string(number))(); })
            .SubscribeComplete(Note("end"));
    });
    ZefTween::DelayFrame(4).SubscribeComplete(Note("frames"));
    RunFrames(12);

    EXPECT_EQ(diary, "start@2 1@3 frames@4 2@5 end@7 ");
}

TEST_F(Tweens, MovesTakeTheirStartAndTimeFromTheScene) {
    using namespace ZefTween;
    SceneObject& child = object.CreateChild("Child");
    object.SetLocalPosition({100, 0});
    // The tweens are wrapped in functions so that each is made after the child was put back to
    // (10, 20). From there (40, 60) is 50 units away: a speed of 25 takes two seconds, and a speed
    // of 1 would take fifty but is capped at two.
    const std::vector<std::pair<std::function<Tween&()>, Vec2>> afterOneSecond{
        {[&]() -> Tween& { return MoveLocal(child, {30, 40}, 2); }, {20, 30}},
        {[&]() -> Tween& { return MoveLocalX(child, 0, 8, 2); }, {4, 20}},
        {[&]() -> Tween& { return MoveLocalY(child, 0, 2); }, {10, 10}},
        {[&]() -> Tween& { return MoveLocalWithSpeed(child, {40, 60}, 25); }, {25, 40}},
        {[&]() -> Tween& { return MoveLocalWithSpeedAndMaxTime(child, {40, 60}, 1, 2); }, {25, 40}},
        {[&]() -> Tween& { return MoveLocalXWithSpeed(child, -10, 5); }, {5, 20}},
        {[&]() -> Tween& { return MoveWorldWithSpeed(child, {150, 20}, 10); }, {20, 20}},
        {[&]() -> Tween& { return MoveLocal(child, {0, 0}, {8, 8}, 2).SetEase(EaseType::InQuad); }, {2, 2}},
    };
    for (const auto& [make, expected] : afterOneSecond) {
        child.SetLocalPosition({10, 20});
        make();
        RunSeconds(1);
        // The tweens last longer than the second that was run, so one left alive would go on
        // moving the child in the next round.
        ZefTween::Cancel(child);
        EXPECT_EQ(child.LocalPosition(), expected);
    }
}

TEST_F(Tweens, WriteScaleSizeRotationAndColour) {
    auto& image = object.AddComponent<Image>();
    auto& sprite = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
    auto& rainbow = SceneObject::Create("Rainbow").AddComponent<Image>();
    ZefTween::Scale(object, {3, 5}, 2);
    ZefTween::Size(object, {10, 20}, 2);
    ZefTween::Rotate(object, 90, 2);
    ZefTween::Alpha(image, 0, 0.5f, 2);
    ZefTween::Alpha(sprite, 0, 2);
    ZefTween::Rainbow(rainbow, 2, 0.5f);
    // Half of the two seconds: the scale is midway from 1 to 3 and from 1 to 5, and the alpha of
    // `image` midway from 0 to 0.5.
    RunSeconds(1);

    EXPECT_EQ(object.LocalScale(), Vec2(2, 3));
    EXPECT_EQ(object.Size(), Vec2(5, 10));
    EXPECT_EQ(object.LocalRotation(), 45);
    EXPECT_EQ(image.color->a, 0.25f);
    EXPECT_EQ(sprite.color->a, 0.5f);
    EXPECT_EQ(rainbow.color, (Color{0, 0, 1, 0.5f}));
}

TEST_F(Tweens, ThoseWithoutTimeOrLengthEndAtOnceEvenWhenTimeStandsStill) {
    Time::Current().timeScale = 0;
    ZefTween::Delay(0).SubscribeComplete(Note("delay"));
    // Four equal points make a path of length 0, which takes no time at any speed. The end
    // position is written all the same.
    ZefTween::MoveWorldByBezierWithSpeed(object, std::vector(4, Vec2{3, 4}), 10).SubscribeComplete(Note("path"));
    RunFrames(2);

    EXPECT_EQ(diary, "delay@1 path@1 ");
    EXPECT_EQ(object.WorldPosition(), Vec2(3, 4));
}

TEST_F(Tweens, SkippingEndsAnEndlessOneAndCancellingIsSilent) {
    TweenTracker skipped;
    TweenTracker cancelled;
    ZefTween::MoveLocalX(object, 8, 1).SetRepeatForever().SubscribeComplete(Note("skipped")).SetTracker(skipped);
    Timer(30, "cancelled").SetTracker(cancelled);
    RunFrames(20);
    EXPECT_FALSE(skipped.IsComplete());
    EXPECT_TRUE(TweenTracker(skipped).IsComplete()) << "a copy starts fresh";

    // Skipping completes the tween on the spot, so its note carries frame 20 and x lands on 8. The
    // cancelled timer would have ended in frame 30, within the frames that follow, but stays
    // silent.
    skipped.Skip();
    cancelled.Cancel();
    RunFrames(20);
    EXPECT_EQ(diary, "skipped@20 ");
    EXPECT_EQ(object.LocalPosition().x, 8);
}

TEST_F(Tweens, TheLowestSlotIsReusedAfterTwoPassesAndAStaleTrackerLeavesItAlone) {
    TweenTracker stale;
    Timer(99, "long");
    Timer(1, "a").SetTracker(stale);
    Timer(1, "b");
    RunFrames(2);
    EXPECT_TRUE(stale.IsComplete());
    // "a" and "b" ended in frame 1, yet their slots 1 and 2 are still held after frame 2, so this
    // timer gets slot 3. One frame later both are free again.
    EXPECT_EQ(Timer(99, "long").PoolIndex(), 3);
    RunFrames();
    EXPECT_EQ(Timer(1, "c").PoolIndex(), 1);
    EXPECT_EQ(Timer(1, "d").PoolIndex(), 2);

    // The tracker's tween sat in slot 1, where "c" now runs. That "c" still ends shows that a slot
    // number alone does not identify a tween.
    stale.Cancel();
    RunFrames();
    EXPECT_EQ(diary, "a@1 b@1 c@4 d@4 ");
}

TEST_F(Tweens, OneThatFailsIsReportedWithItsMakerAndHoldsNoOtherUp) {
    ZefTween::Scale(object, {2, 2}, 1);
    // The scale tween loses its target before its first step and fails there, while the timer
    // still ends in frame 3.
    object.Destroy();
    Timer(3, "other");
    RunFrames(3);

    EXPECT_EQ(diary, "other@3 ");
    EXPECT_EQ(TakeErrors().size(), 2U);
    EXPECT_TRUE(HasLogged("[ZefTween] Error In Update /Scale/"));
    EXPECT_TRUE(HasLogged("TweenTests.cpp"));
}

TEST_F(Tweens, ASequencePlaysItsChildrenInTurnInEveryCycle) {
    // One repeat makes two cycles, so both timers have to start afresh after "again". Each
    // handover costs a frame: "b" lasts one frame but ends in frame 4, not 3.
    ZefTween::Sequance()
        .AddChild(Timer(2, "a"))
        .AddChild(Timer(1, "b"))
        .SetRepeat(1)
        .SubscribeRepeat([&] { Note("again")(); })
        .SubscribeComplete(Note("end"))
        .Play();
    RunFrames(15);

    // A child beyond the slots that a pass set out to visit waits for the next pass.
    EXPECT_EQ(diary, "a@2 b@4 again@6 a@9 b@11 end@13 ");
}

TEST_F(Tweens, ASpawnTreatsItsSlowerChildAsItsTypeSays) {
    using enum SpawnType;
    // "a" ends in frame 2 and "b" would end in frame 6. When skipped, "b" still writes its note,
    // early in frame 3; in the two cases after that no note of "b" appears within the ten frames.
    // An unknown type acts like `WaitAll` and logs one error.
    for (const auto& [type, expected] : {std::pair{WaitAll, "a@2 b@6 end@8 "},
                                         {WaitAnySkipOtherChilds, "a@2 b@3 end@4 "},
                                         {WaitAnyCancelOtherChilds, "a@2 end@4 "},
                                         {WaitAnyKeepPlayOtherChilds, "a@2 end@4 "},
                                         {static_cast<SpawnType>(7), "a@2 b@6 end@8 "}}) {
        // A relaunch starts the frame count again, so the rounds can share their numbers, but the
        // frame rate has to be set anew.
        Relaunch();
        Time::Current().targetFrameRate = 16;
        ZefTween::Spawn(type).AddChild(Timer(2, "a")).AddChild(Timer(6, "b")).SubscribeComplete(Note("end")).Play();
        RunFrames(10);
        EXPECT_EQ(std::exchange(diary, {}), expected);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Spawn Option ERROR"));
}

TEST_F(Tweens, SkippingATreeRunsEveryStepInOrder) {
    MultiTween multi;
    multi.StartSequance();
    ZefTween::MoveLocalX(object, 10, 1).AddTo(multi);
    multi.StartSpwan();
    // Starts from 10, where the move before it ends, not from where the object stands now.
    ZefTween::MoveLocalXWithSpeedFromLast(object, 4, 2)
        .SubscribeUpdate([&] { diary += std::to_string(static_cast<int>(object.LocalPosition().x)) + " "; })
        .AddTo(multi);
    // Groups close in the reverse order of opening, and `Make` refuses while one is open. Both
    // throws leave the builder usable, as the calls after them show.
    EXPECT_THROW(multi.EndSequance(), std::logic_error);
    multi.EndSpawn();
    EXPECT_THROW(multi.Make(), std::logic_error);
    multi.EndSequance();

    // Skipped before any frame has run, so everything happens in frame 0. The later move reports
    // once, already at its end of 4, and the 40 frames after that must add nothing.
    TweenTracker(multi.Play().SubscribeComplete(Note("end"))).Skip();
    RunFrames(40);
    EXPECT_EQ(diary, "4 end@0 ");
}

TEST_F(Tweens, AChildMayCancelItsGroupWhetherItIsPlayedOrSkipped) {
    for (const bool isSkipped : {false, true}) {
        TweenTracker tracker;
        Tween& group = ZefTween::Sequance()
                           .AddChild(ZefTween::Delay(0).SubscribeComplete([&] { tracker.Cancel(); }))
                           .AddChild(Timer(1, "second"))
                           .SubscribeComplete(Note("end"))
                           .SetTracker(tracker)
                           .Play();
        if (isSkipped) {
            group.Skip(group.Id);
        }
        RunFrames(8);
        EXPECT_EQ(diary, "");
    }
}

TEST_F(Tweens, ARoutineFadeKeepsItsPaceWhileGameTimeStandsStill) {
    auto& image = object.AddComponent<Image>();
    Time::Current().timeScale = 0;
    RunFrames();
    // With nothing to change, this fade ends within the call, in frame 1. The other covers 0.5 at
    // a pace of 1 a second, which is eight frames, and goes on although its object is switched
    // off.
    RoutineTween::Alpha(image, 1, 1, 1, Note("equal"));
    RoutineTween::Alpha(image, 0, 0.5f, 1, Note("half"));
    object.SetActive(false);
    RunFrames(16);

    EXPECT_EQ(diary, "equal@1 half@9 ");
    EXPECT_EQ(image.color->a, 0.5f);
}

} // namespace
} // namespace Kelmo
