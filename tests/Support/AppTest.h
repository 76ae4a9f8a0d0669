#pragma once

#include "Support/Sandbox.h"

#include <gmock/gmock.h>

namespace Kelmo {

/// The fixture of every test that needs an application. An error that the test does not take fails it.
class AppTest : public testing::Test, public Sandbox {
protected:
    void TearDown() override {
        Quit();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
};

} // namespace Kelmo
