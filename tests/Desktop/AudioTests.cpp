#include "Desktop/AssetFolder.h"
#include "Desktop/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Kelmo {
namespace {

TEST(SdlAudioOutput, IsSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_EQ(SdlAudioOutput().Play({FindAssetFolder() / "Sounds/clear.wav"}), nullptr);
}

TEST(SdlAudioOutput, PlaysEverySoundAtOnceAndRefusesWhatIsNone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioOutput output;
    std::vector<std::unique_ptr<IPlayback>> playbacks;
    for (const auto& entry : std::filesystem::directory_iterator(FindAssetFolder() / "Sounds")) {
        EXPECT_NE(playbacks.emplace_back(output.Play({entry.path()})), nullptr) << entry;
    }
    EXPECT_THROW(output.Play({FindAssetFolder() / "settings.toml"}), FileError);
}

} // namespace
} // namespace Kelmo
