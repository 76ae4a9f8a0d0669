/*
 * Posts callbacks to the main thread, from other threads and from inside a running callback, and
 * checks that stepping frames runs them once and in the order of posting. Results are gathered in
 * local containers that the callbacks capture by reference.
 */
#include "Runtime/Tween/ZefTween.h"
#include "Support/AppTest.h"

#include <numeric>
#include <thread>

namespace Kelmo {
namespace {

using MainThreadQueues = AppTest;

TEST_F(MainThreadQueues, RunEveryPostOfEveryThreadOnceAndInOrder) {
    constexpr int POSTS = 500;
    std::array<std::vector<int>, 4> arrived;
    std::atomic<size_t> finished = 0;
    const auto mainThread = std::this_thread::get_id();
    ZefTween::DefaultPool();
    {
        std::vector<std::jthread> posters;
        for (std::vector<int>& own : arrived) {
            posters.emplace_back([&] {
                for (int i = 0; i < POSTS; ++i) {
                    // The vectors are written inside the posted callbacks and not by the posting
                    // threads, so they need no lock. A callback that ran on another thread would
                    // leave a -1.
                    ZefTween::RunOnMainThread(
                        [&, i] { own.push_back(std::this_thread::get_id() == mainThread ? i : -1); });
                }
                ++finished;
            });
        }
        while (finished < arrived.size()) {
            // The default pool changes hands meanwhile, which must lose nothing.
            auto& pool = SceneObject::Create("Page").AddComponent<TweenPool>();
            ZefTween::SetDefaultPool(pool);
            pool.Object().Destroy();
            RunFrames();
        }
    }
    // The posters have been joined by now, so this pass drains whatever they posted after the last
    // frame of the loop.
    RunFrames();

    std::vector<int> expected(POSTS);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_THAT(arrived, testing::Each(expected));
}

TEST_F(MainThreadQueues, APostFromInsideTheDrainRunsInTheNextAndAFailureStopsNothing) {
    std::string diary;
    ZefTween::RunOnMainThread([] { throw std::runtime_error("broken"); });
    ZefTween::RunOnMainThread(nullptr);
    ZefTween::RunOnMainThread([&] {
        diary += "outer ";
        ZefTween::RunOnMainThread([&] { diary += "inner"; });
    });

    RunFrames();
    EXPECT_EQ(diary, "outer ");
    // One error for three posts: the empty callback is passed over without a report.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
    RunFrames();
    EXPECT_EQ(diary, "outer inner");
}

} // namespace
} // namespace Kelmo
