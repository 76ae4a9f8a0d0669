/*
 * Plays sounds through SDL_mixer, which is loaded and opened at the first Play. An effect holds a
 * mixer channel for as long as its playback lives, and its decoded chunk comes from a cache by
 * file. Music shares the mixer's one stream, and playingMusic tells which playback it belongs to.
 * Playbacks refer to the output's isTaken and playingMusic, so they must be destroyed before the
 * output. When the library or the device cannot be opened, Play returns null.
 */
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

/// The rate of all the game's sounds, so that the music, which is read as it plays, is not converted as it plays.
constexpr int SAMPLE_RATE = 22050;
constexpr int STEREO = 2;
/// About 23 ms: a tap is heard at once.
constexpr int BUFFER_SAMPLES = 512;
constexpr int FOR_EVER = -1;
constexpr int NO_TIME_LIMIT = -1;

} // namespace

/// The functions of SDL_mixer that are used here. Its decoders bring some thirty libraries of their own, whose loading
/// would slow down every start.
struct SdlAudioOutput::Mixer {
    /// Throws, naming the cause, when the library cannot be loaded.
    static const Mixer& Get() {
        // Made at the first call and kept until the program ends, so the pointer that an output
        // keeps stays valid.
        static const Mixer LOADED;
        return LOADED;
    }

    // Members are initialised in order, so the library must stand before the functions that are
    // looked up in it.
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
    LibraryFunction<decltype(Mix_LoadMUS)> loadMusic{library, "Mix_LoadMUS"};
    LibraryFunction<decltype(Mix_FreeMusic)> freeMusic{library, "Mix_FreeMusic"};
    LibraryFunction<decltype(Mix_VolumeMusic)> musicVolume{library, "Mix_VolumeMusic"};
    LibraryFunction<decltype(Mix_PlayMusic)> playMusic{library, "Mix_PlayMusic"};
    LibraryFunction<decltype(Mix_PauseMusic)> pauseMusic{library, "Mix_PauseMusic"};
    LibraryFunction<decltype(Mix_ResumeMusic)> resumeMusic{library, "Mix_ResumeMusic"};
};

namespace {

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 1.5 is clamped to give 128. The clamp matters below
// zero too, where the mixer would take a negative volume as a mere query.
int ToMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

} // namespace

class SdlAudioOutput::Channel : public IPlayback {
public:
    // Takes the lowest free channel. When none is free, the index equals the size of isTaken and
    // the mixer is asked for one channel more: with channels 0 and 1 taken, the index is 2 and 3
    // channels are allocated.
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
        // A mixer channel keeps its volume from one sound to the next, so each start sets it anew.
        mixer.volume(index, ToMixerVolume(sound.volume));
        // The loop count is the number of repeats after the first run: 0 plays the sound once.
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

/// The mixer has one stream of music, which the last music to start takes over.
class SdlAudioOutput::Music : public IPlayback {
public:
    /// Throws `FileError` when the file is not a sound.
    Music(const Mixer& mixer, const Music*& playing, const Sound& sound)
        : mixer(mixer), playing(playing), stream(mixer.loadMusic(sound.file.c_str())) {
        if (!stream) {
            // Thrown before the stream or playing is touched, so a file that cannot be loaded
            // leaves the earlier music in charge.
            throw FileError(fmt::format("Cannot play {}: {}", sound.file.string(), SDL_GetError()));
        }
        mixer.musicVolume(ToMixerVolume(sound.volume));
        mixer.playMusic(stream, sound.loops ? FOR_EVER : 0);
        // From here on the earlier music no longer reacts to SetPaused, and its destruction leaves
        // this one's mark in place.
        playing = this;
    }

    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music() override {
        // Stops the stream only if it is still this music's.
        mixer.freeMusic(stream);
        if (playing == this) {
            playing = nullptr;
        }
    }

    void SetPaused(bool isPaused) override {
        // The mixer pauses its stream whoever owns it, so replaced music must not reach the calls
        // below.
        if (playing != this) {
            return;
        }
        if (isPaused) {
            mixer.pauseMusic();
        } else {
            mixer.resumeMusic();
        }
    }

private:
    const Mixer& mixer;
    const Music*& playing;
    Mix_Music* stream;
};

SdlAudioOutput::~SdlAudioOutput() {
    // The chunks go first, while the mixer that frees them is still open.
    chunks.clear();
    if (mixer) {
        mixer->closeAudio();
    }
    // Kept apart from mixer, because SDL's audio may have started although the library or the
    // device then failed to open.
    if (isStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<IPlayback> SdlAudioOutput::Play(const Sound& sound) {
    const Mixer* const opened = Open();
    if (!opened) {
        return nullptr;
    }
    if (sound.isMusic) {
        return std::make_unique<Music>(*opened, playingMusic, sound);
    }
    // The channel is taken before the file is loaded; if Load throws, the unique_ptr gives the
    // channel back.
    auto channel = std::make_unique<Channel>(*opened, isTaken);
    channel->Start(Load(sound.file), sound);
    return channel;
}

const SdlAudioOutput::Mixer* SdlAudioOutput::Open() {
    // There is one attempt in the life of the output. After a failure, later calls return null at
    // once instead of trying again at each sound.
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
    // A new file gets an empty entry here. If loading fails the entry stays null, so the next Play
    // of that file tries again.
    auto& chunk = chunks[file];
    if (!chunk) {
        // The 1 has the mixer close the file stream once it has read it. The chunk is released by
        // the library's own function.
        chunk.reset(mixer->loadWav(SDL_RWFromFile(file.c_str(), "rb"), 1), mixer->freeChunk.Get());
    }
    if (!chunk) {
        throw FileError(fmt::format("Cannot play {}: {}", file.string(), SDL_GetError()));
    }
    return *chunk;
}

} // namespace Kelmo
