#pragma once

#include "Engine/Host/IAudioOutput.h"

#include <SDL_audio.h>

#include <map>
#include <vector>

namespace Kelmo {

/// The default audio device, or silence when there is none. The device is opened at the first sound, so that the
/// window does not wait for it. Sounds are WAV files; each is read once, turned into the device's own format and kept.
class SdlAudioOutput : public IAudioOutput {
public:
    SdlAudioOutput() = default;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput() override;

    std::unique_ptr<IPlayback> Play(const Sound& sound) override;

private:
    using Samples = std::vector<Uint8>;
    struct Voice;
    class Playback;

    /// False when there is no device.
    bool Open();
    /// On the device's thread.
    static void Mix(void* output, Uint8* stream, int length);
    const Samples& Load(const Path& file);

    bool hasTried = false;
    bool isStarted = false;
    SDL_AudioSpec format{};
    SDL_AudioDeviceID device = 0;
    std::map<Path, Samples> sounds;
    /// Those of the playbacks, which add and remove them with the device locked.
    std::vector<Voice*> voices;
};

} // namespace Kelmo
