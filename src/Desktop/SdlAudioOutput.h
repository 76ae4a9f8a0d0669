#pragma once

#include "Engine/Host/IAudioOutput.h"

#include <map>
#include <vector>

struct Mix_Chunk;

namespace Kelmo {

/// The default audio device, or silence when there is none. The mixer library and the device are loaded and opened at
/// the first sound, so that the window does not wait for them. Effects are decoded once and kept; music is read from
/// its file as it plays.
class SdlAudioOutput : public IAudioOutput {
public:
    SdlAudioOutput() = default;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput() override;

    std::unique_ptr<IPlayback> Play(const Sound& sound) override;

private:
    struct Mixer;
    class Channel;
    class Music;

    /// Null when there is no device.
    const Mixer* Open();
    Mix_Chunk& Load(const Path& file);

    bool hasTried = false;
    bool isStarted = false;
    const Mixer* mixer = nullptr;
    std::map<Path, std::shared_ptr<Mix_Chunk>> chunks;
    /// By channel. A channel stays with its playback after the sound has ended, so that no other sound is stopped.
    std::vector<bool> isTaken;
    const Music* playingMusic = nullptr;
};

} // namespace Kelmo
