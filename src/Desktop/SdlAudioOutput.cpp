#include "Desktop/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>

namespace Kelmo {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 23 ms: a tap is heard at once.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int FOR_EVER = -1;

} // namespace

class SdlAudioOutput::Channel : public IPlayback {
public:
    explicit Channel(std::vector<bool>& isTaken)
        : isTaken(isTaken),
          index(static_cast<int>(std::find(isTaken.begin(), isTaken.end(), false) - isTaken.begin())) {
        if (index == std::ssize(isTaken)) {
            isTaken.resize(static_cast<size_t>(Mix_AllocateChannels(index + 1)));
        }
        isTaken[index] = true;
    }

    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() override {
        Mix_HaltChannel(index);
        isTaken[index] = false;
    }

    void Start(Mix_Chunk& chunk, const Sound& sound) const {
        Mix_Volume(index, static_cast<int>(std::clamp(sound.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        Mix_PlayChannel(index, &chunk, sound.loops ? FOR_EVER : 0);
    }

    void SetPaused(bool isPaused) override {
        if (isPaused) {
            Mix_Pause(index);
        } else {
            Mix_Resume(index);
        }
    }

private:
    std::vector<bool>& isTaken;
    int index;
};

SdlAudioOutput::SdlAudioOutput()
    : isStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
      hasDevice(isStarted && Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) {}

SdlAudioOutput::~SdlAudioOutput() {
    chunks.clear();
    if (hasDevice) {
        Mix_CloseAudio();
    }
    if (isStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<IPlayback> SdlAudioOutput::Play(const Sound& sound) {
    if (!hasDevice) {
        return nullptr;
    }
    auto channel = std::make_unique<Channel>(isTaken);
    channel->Start(Load(sound.file), sound);
    return channel;
}

Mix_Chunk& SdlAudioOutput::Load(const Path& file) {
    auto& chunk = chunks[file];
    if (!chunk) {
        chunk.reset(Mix_LoadWAV(file.c_str()), &Mix_FreeChunk);
    }
    if (!chunk) {
        throw FileError(fmt::format("Cannot play {}: {}", file.string(), Mix_GetError()));
    }
    return *chunk;
}

} // namespace Kelmo
