/*
 * Checks that preferences survive a restart, a failed write and a damaged file.
 */
#include "Engine/Scene/Preferences.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using PreferencesTest = AppTest;

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossLaunches) {
    Preferences::SetString("name", "퍼즐 \"7\"");
    Preferences::SetInt("count", -7);
    Relaunch();
    EXPECT_EQ(Preferences::GetString("name"), "퍼즐 \"7\"");
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    // A value is not converted: asking for another kind gives the caller's default, or the empty
    // one.
    EXPECT_EQ(Preferences::GetInt("name", 3), 3);
    EXPECT_EQ(Preferences::GetString("count"), "");
    EXPECT_FALSE(Preferences::HasKey("other"));
}

TEST_F(PreferencesTest, WritesOnlyChangesAndTriesAgainAfterAFailure) {
    int attempts = 0;
    files->failsWrite = [&](const Path&) { return ++attempts == 1; };
    for (int round = 0; round < 4; ++round) {
        Preferences::SetInt("count", 1);
        Preferences::Save();
    }
    Quit();
    // The first save fails and leaves the change pending, the second writes it. Later rounds set
    // the same value, so neither they nor quitting write again.
    EXPECT_EQ(attempts, 2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("preferences.json")));
}

TEST_F(PreferencesTest, ADamagedFileReadsAsEmpty) {
    for (const char* text : {"", "{\"count\": 1", "[1]", "{\"count\": [1]}"}) {
        // The app is closed first, so that what it saves on quitting cannot replace the damaged
        // text.
        Quit();
        files->Replace(dataFolder.Get() / "preferences.json", text);
        Relaunch();
        EXPECT_FALSE(Preferences::HasKey("count")) << text;
        Preferences::SetInt("count", 2);
        EXPECT_EQ(Preferences::GetInt("count"), 2);
    }
}

} // namespace
} // namespace Kelmo
