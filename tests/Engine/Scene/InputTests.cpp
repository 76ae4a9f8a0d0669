/*
 * Checks that touch events pushed together are handed out over several frames, one phase at a
 * time.
 */
#include "Engine/Scene/Input.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using InputFrames = AppTest;

TEST_F(InputFrames, AFlickWithinOneFrameStillBeginsMovesAndEnds) {
    using enum TouchPhase;
    for (const TouchPhase phase : {Began, Moved, Moved, Ended, Began, Began}) {
        host.input->Push(Touch{0, phase, {}});
    }

    std::vector<TouchPhase> seen;
    for (int frame = 0; frame < 7; ++frame) {
        RunFrames();
        seen.push_back(Input::Current().Touches().at(0).phase);
    }

    // The two moves merge into one. The last Began arrives while the finger is still down, so a
    // Canceled is put in before it.
    EXPECT_THAT(seen, testing::ElementsAre(Began, Moved, Ended, Began, Canceled, Began, Stationary));
}

} // namespace
} // namespace Kelmo
