#pragma once

#include "Play/Player/Playthrough.h"
#include "Play/Player/Solver.h"

#include <gmock/gmock.h>

namespace Kelmo {

/// The fixture of the tests that play the whole game. An error that the test does not take fails it, and so does a
/// text without a translation.
class PlayTest : public testing::Test, public Playthrough {
protected:
    void TearDown() override {
        Quit();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        EXPECT_FALSE(HasLogged("[Translate] Not support"));
    }

    Solver hands{player, *this};
};

} // namespace Kelmo
