/*
 * Looks at the sound files as raw samples, with no playback. Wave skips the header and keeps the
 * sample rate and the samples, from which the tests work out peak level, length and the step at
 * the loop.
 */
#include "Engine/Scene/Resources.h"
#include "Support/AppTest.h"

#include <cstring>

namespace Kelmo {
namespace {

using SoundContentTest = AppTest;

/// A plain WAV file of one channel and 16 bits, as tools/make_sounds.py writes them.
struct Wave {
    static constexpr size_t RATE_OFFSET = 24;
    static constexpr size_t HEADER_SIZE = 44;

    explicit Wave(const std::string& path) {
        const std::string bytes = Resources::ReadText(path).value_or("");
        if (bytes.size() <= HEADER_SIZE) {
            throw std::runtime_error(path + " is missing or empty");
        }
        // memcpy works at any alignment. It takes the file's bytes as they are, so the host must
        // be little-endian like the WAV format.
        std::memcpy(&rate, &bytes[RATE_OFFSET], sizeof rate);
        samples.resize((bytes.size() - HEADER_SIZE) / sizeof(int16_t));
        std::memcpy(samples.data(), &bytes[HEADER_SIZE], samples.size() * sizeof(int16_t));
    }

    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

TEST_F(SoundContentTest, NoSoundIsSilentOrClipped) {
    for (const char* name : {"get_piece", "put_piece", "clear", "wrong", "music"}) {
        const auto [lowest, highest] = std::ranges::minmax(Wave(fmt::format("Sounds/{}", name)).samples);
        // The minus sign works on an int, so a lowest sample of -32768 gives 32768, which int16_t
        // can't hold, and counts as clipped.
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_GT(peak, INT16_MAX / 20) << name;
        EXPECT_LT(peak, INT16_MAX) << name;
    }
}

TEST_F(SoundContentTest, TheMusicIsLongAndLoopsWithoutAClick) {
    const Wave music("Sounds/music");
    // With one channel, a second is as many samples as the rate.
    EXPECT_GE(music.samples.size(), size_t{45} * music.rate);
    // The last sample is followed by the first when the music loops, so the step between them may
    // be at most 655 of 32767.
    EXPECT_NEAR(music.samples.front(), music.samples.back(), INT16_MAX / 50.0);
}

} // namespace
} // namespace Kelmo
