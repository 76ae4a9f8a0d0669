/*
 * Checks how routines and tasks wait, end and fail. Worker supplies an endless routine and a
 * one-second task that share the counter steps, so its value tells which of them has run. The
 * tests advance time by frames, 60 to the second.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Time.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

struct Worker : Component {
    Routine Count(Wait wait) {
        for (;;) {
            ++steps;
            co_yield wait;
        }
    }

    Task<int> Answer() {
        co_await After(Wait::Seconds(1));
        co_return ++steps;
    }

    int steps = 0;
};

// Both parameters live in the coroutine's frame, so the use count of result tells whether that
// frame still exists.
Task<> Store(Task<int> task, std::shared_ptr<int> result) {
    *result = co_await task;
}

Task<> FailLater() {
    co_await After(Wait::NextFrame());
    throw std::runtime_error("late");
}

class Coroutines : public AppTest {
protected:
    Worker& worker = SceneObject::Create("worker").AddComponent<Worker>();
};

TEST_F(Coroutines, RoutinesStopWithTheirObjectWhileTasksGoOn) {
    worker.StartRoutine(worker.Count(Wait::EndOfFrame()));
    RunFrames(2);
    EXPECT_EQ(worker.steps, 3);

    const Task<int> answer = worker.Answer();
    worker.Object().SetActive(false);
    worker.Object().SetActive(true);
    // The routine ran once on starting and once in each of two frames, which makes 3. Switching
    // the object off ended it for good, so the task alone adds the fourth step.
    EXPECT_EQ(Await(answer), 4);
}

TEST_F(Coroutines, WaitsFollowTheirOwnClock) {
    Time::Current().timeScale = 0.5f;
    worker.StartRoutine(worker.Count(Wait::Seconds(1)));
    const Task<> unscaled = After(Wait::UnscaledSeconds(1));

    RunFrames(60);
    EXPECT_TRUE(unscaled.IsDone());
    RunFrames(59);
    // At half speed a scaled second takes 120 frames: after 119 there is just the step made at the
    // start.
    EXPECT_EQ(worker.steps, 1);
    RunFrames(1);
    EXPECT_EQ(worker.steps, 2);
}

TEST_F(Coroutines, ATaskWhoseOwnerIsGoneIsDroppedWithAllThatAwaitIt) {
    const auto result = std::make_shared<int>(0);
    Store(worker.Answer(), result);

    worker.Object().Destroy();
    RunSeconds(2);

    EXPECT_EQ(*result, 0);
    EXPECT_EQ(result.use_count(), 1);
}

TEST_F(Coroutines, AFailureReachesTheWaiterOrElseTheLog) {
    EXPECT_THROW(Await(WhenAll<void>({FailLater(), After(Wait::Seconds(1))})), std::runtime_error);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    FailLater();
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("late"));
}

} // namespace
} // namespace Kelmo
