#include "Desktop/SdlAudioOutput.h"

#include "Desktop/SharedLibrary.h"
#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Kelmo {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 23 ms: a tap is heard at once.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int FOR_EVER = -1;
constexpr int NO_TIME_LIMIT = -1;

} // namespace

/// The functions of SDL_mixer that are used here. Its decoders bring some thirty libraries of their own, whose loading
/// would slow down every start.
struct SdlAudioOutput::Mixer {
    /// Throws, naming the cause, when the library cannot be loaded.
    static const Mixer& Get() {
        static const Mixer LOADED;
        return LOADED;
    }

    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    LibraryFunction<decltype(Mix_OpenAudio)> openAudio{library, "Mix_OpenAudio"};
    LibraryFunction<decltype(Mix_CloseAudio)> closeAudio{library, "Mix_CloseAudio"};
    LibraryFunction<decltype(Mix_AllocateChannels)> allocateChannels{library, "Mix_AllocateChannels"};
    LibraryFunction<decltype(Mix_LoadWAV_RW)> loadWav{library, "Mix_LoadWAV_RW"};
    LibraryFunction<decltype(Mix_FreeChunk)> freeChunk{library, "Mix_FreeChunk"};
    LibraryFunction<decltype(Mix_Volume)> volume{library, "Mix_Volume"};
    LibraryFunction<decltype(Mix_PlayChannelTimed)> playChannel{library, "Mix_PlayChannelTimed"};
    LibraryFunction<decltype(Mix_HaltChannel)> haltChannel{library, "Mix_HaltChannel"};
    LibraryFunction<decltype(Mix_Pause)> pause{library, "Mix_Pause"};
    LibraryFunction<decltype(Mix_Resume)> resume{library, "Mix_Resume"};
};

class SdlAudioOutput::Channel : public IPlayback {
public:
    Channel(const Mixer& mixer, std::vector<bool>& isTaken)
        : mixer(mixer),
          isTaken(isTaken),
          index(static_cast<int>(std::find(isTaken.begin(), isTaken.end(), false) - isTaken.begin())) {
        if (index == std::ssize(isTaken)) {
            isTaken.resize(static_cast<size_t>(mixer.allocateChannels(index + 1)));
        }
        isTaken[index] = true;
    }

    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() override {
        mixer.haltChannel(index);
        isTaken[index] = false;
    }

    void Start(Mix_Chunk& chunk, const Sound& sound) const {
        mixer.volume(index, static_cast<int>(std::clamp(sound.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        mixer.playChannel(index, &chunk, sound.loops ? FOR_EVER : 0, NO_TIME_LIMIT);
    }

    void SetPaused(bool isPaused) override {
        if (isPaused) {
            mixer.pause(index);
        } else {
            mixer.resume(index);
        }
    }

private:
    const Mixer& mixer;
    std::vector<bool>& isTaken;
    int index;
};

SdlAudioOutput::~SdlAudioOutput() {
    chunks.clear();
    if (mixer) {
        mixer->closeAudio();
    }
    if (isStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<IPlayback> SdlAudioOutput::Play(const Sound& sound) {
    const Mixer* const opened = Open();
    if (!opened) {
        return nullptr;
    }
    auto channel = std::make_unique<Channel>(*opened, isTaken);
    channel->Start(Load(sound.file), sound);
    return channel;
}

const SdlAudioOutput::Mixer* SdlAudioOutput::Open() {
    if (std::exchange(hasTried, true)) {
        return mixer;
    }
    isStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!isStarted) {
        return nullptr;
    }
    try {
        const Mixer& loaded = Mixer::Get();
        if (loaded.openAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) {
            mixer = &loaded;
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("[Audio] Silent: {}", error.what());
    }
    return mixer;
}

Mix_Chunk& SdlAudioOutput::Load(const Path& file) {
    auto& chunk = chunks[file];
    if (!chunk) {
        chunk.reset(mixer->loadWav(SDL_RWFromFile(file.c_str(), "rb"), 1), mixer->freeChunk.Get());
    }
    if (!chunk) {
        throw FileError(fmt::format("Cannot play {}: {}", file.string(), SDL_GetError()));
    }
    return *chunk;
}

} // namespace Kelmo
