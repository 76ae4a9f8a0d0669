#include "Play/Player/RandomRun.h"
#include "Play/Tests/PlayTest.h"

namespace Kelmo {
namespace {

constexpr int LAUNCHES = 2;
constexpr int ACTIONS_PER_LAUNCH = 150;

/// A short run for each pairing of saves and switches. tools/soak.py plays the long ones.
/// They check each drawn frame's damage too, over the frames of many screens that follow each other in ways that no
/// other test plays.
class RandomPlay : public PlayTest, public testing::WithParamInterface<int> {
protected:
    RandomPlay() { host.display->checksDamage = true; }
};

TEST_P(RandomPlay, NeverGetsStuck) {
    RandomRun run(*this, static_cast<uint64_t>(GetParam()));
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        run.Relaunch();
        run.Play(ACTIONS_PER_LAUNCH);
    }
    run.Finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, RandomRun::PAIRINGS));

} // namespace
} // namespace Kelmo
