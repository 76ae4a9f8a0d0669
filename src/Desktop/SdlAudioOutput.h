#pragma once

#include "Engine/Host/IAudioOutput.h"

#include <map>
#include <vector>

struct Mix_Chunk;

namespace Kelmo {

/// The default audio device, or silence when there is none. Sounds are decoded once and kept.
class SdlAudioOutput : public IAudioOutput {
public:
    SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput() override;

    std::unique_ptr<IPlayback> Play(const Sound& sound) override;

private:
    class Channel;

    Mix_Chunk& Load(const Path& file);

    bool isStarted;
    bool hasDevice;
    std::map<Path, std::shared_ptr<Mix_Chunk>> chunks;
    /// By channel. A channel stays with its playback after the sound has ended, so that no other sound is stopped.
    std::vector<bool> isTaken;
};

} // namespace Kelmo
