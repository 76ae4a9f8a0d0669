/*
 * Checks sound output through SDL without needing a real device. Each test chooses SDL's driver by
 * environment variable before it constructs the output. What Play returns controls the sound, and
 * for music the tests also ask SDL_mixer itself what its one stream is doing.
 */
#include "Desktop/AssetFolder.h"
#include "Desktop/SdlAudioOutput.h"
#include "Desktop/SharedLibrary.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace Kelmo {
namespace {

TEST(SdlAudioOutput, IsSilentWithoutADevice) {
    // SDL has no driver of this name, so no device opens, and Play has to give null instead of
    // throwing.
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_EQ(SdlAudioOutput().Play({FindAssetFolder() / "Sounds/clear.wav"}), nullptr);
}

TEST(SdlAudioOutput, PlaysEverySoundAtOnceAndRefusesWhatIsNone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioOutput output;
    // Holds on to each playback so that the earlier ones still exist when the later ones start.
    std::vector<std::unique_ptr<IPlayback>> playbacks;
    for (const auto& entry : std::filesystem::directory_iterator(FindAssetFolder() / "Sounds")) {
        EXPECT_NE(playbacks.emplace_back(output.Play({entry.path()})), nullptr) << entry;
    }
    EXPECT_THROW(output.Play({FindAssetFolder() / "settings.toml"}), FileError);
}

/// The mixer's one stream of music, as the mixer itself tells of it.
struct MusicStream {
    bool IsHeard() const { return isPlaying() && !isPaused(); }

    // Has to come first: the two functions below are looked up in it while they are initialized.
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    LibraryFunction<decltype(Mix_PlayingMusic)> isPlaying{library, "Mix_PlayingMusic"};
    LibraryFunction<decltype(Mix_PausedMusic)> isPaused{library, "Mix_PausedMusic"};
};

TEST(SdlAudioOutput, StreamsOneMusicAtATimeThatAnEarlierMusicCannotPauseOrStop) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioOutput output;
    const Sound music{.file = FindAssetFolder() / "Sounds/music.wav", .loops = true, .isMusic = true};
    auto first = output.Play(music);
    const MusicStream stream;
    EXPECT_TRUE(stream.IsHeard());
    first->SetPaused(true);
    EXPECT_FALSE(stream.IsHeard());

    auto second = output.Play(music);
    EXPECT_TRUE(stream.IsHeard());
    // The stream now belongs to the second music, so neither pausing nor destroying the first may
    // silence it.
    first->SetPaused(true);
    first.reset();
    EXPECT_TRUE(stream.IsHeard());
    second->SetPaused(true);
    EXPECT_FALSE(stream.IsHeard());
    second->SetPaused(false);
    EXPECT_TRUE(stream.IsHeard());
    second.reset();
    EXPECT_FALSE(stream.isPlaying());
    EXPECT_THROW(output.Play({.file = FindAssetFolder() / "settings.toml", .isMusic = true}), FileError);
}

} // namespace
} // namespace Kelmo
