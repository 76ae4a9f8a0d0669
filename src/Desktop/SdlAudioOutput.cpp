#include "Desktop/SdlAudioOutput.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Kelmo {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 23 ms: a tap is heard at once.
constexpr int BUFFER_SAMPLES = 1024;

/// Holds the device's lock for as long as it lives.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device(device) { SDL_LockAudioDevice(device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
    ~DeviceLock() { SDL_UnlockAudioDevice(device); }

private:
    SDL_AudioDeviceID device;
};

} // namespace

/// A sound on its way through its samples; the device's thread moves it on.
struct SdlAudioOutput::Voice {
    const Samples& samples;
    int volume;
    bool loops;
    bool isPaused = false;
    size_t played = 0;

    void MixInto(Uint8* stream, size_t length, SDL_AudioFormat format) {
        while (!isPaused && length > 0 && played < samples.size()) {
            const size_t count = std::min(length, samples.size() - played);
            SDL_MixAudioFormat(stream, samples.data() + played, format, static_cast<Uint32>(count), volume);
            stream += count;
            length -= count;
            played += count;
            if (loops && played == samples.size()) {
                played = 0;
            }
        }
    }
};

class SdlAudioOutput::Playback : public IPlayback {
public:
    Playback(SdlAudioOutput& output, const Samples& samples, const Sound& sound)
        : output(output),
          voice{samples, static_cast<int>(std::clamp(sound.volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME), sound.loops} {
        const DeviceLock lock(output.device);
        output.voices.push_back(&voice);
    }

    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() override {
        const DeviceLock lock(output.device);
        std::erase(output.voices, &voice);
    }

    void SetPaused(bool isPaused) override {
        const DeviceLock lock(output.device);
        voice.isPaused = isPaused;
    }

private:
    SdlAudioOutput& output;
    Voice voice;
};

SdlAudioOutput::~SdlAudioOutput() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
    }
    if (isStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<IPlayback> SdlAudioOutput::Play(const Sound& sound) {
    if (!Open()) {
        return nullptr;
    }
    return std::make_unique<Playback>(*this, Load(sound.file), sound);
}

bool SdlAudioOutput::Open() {
    if (std::exchange(hasTried, true)) {
        return device != 0;
    }
    isStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const SDL_AudioSpec wanted{.freq = SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = STEREO,
                               .samples = BUFFER_SAMPLES,
                               .callback = &Mix,
                               .userdata = this};
    if (isStarted) {
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &format,
                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    }
    if (device != 0) {
        SDL_PauseAudioDevice(device, 0);
    }
    return device != 0;
}

void SdlAudioOutput::Mix(void* output, Uint8* stream, int length) {
    const auto& self = *static_cast<const SdlAudioOutput*>(output);
    SDL_memset(stream, self.format.silence, static_cast<size_t>(length));
    for (Voice* voice : self.voices) {
        voice->MixInto(stream, static_cast<size_t>(length), self.format.format);
    }
}

const SdlAudioOutput::Samples& SdlAudioOutput::Load(const Path& file) {
    if (const auto found = sounds.find(file); found != sounds.end()) {
        return found->second;
    }
    const auto fail = [&file] { return FileError(fmt::format("Cannot play {}: {}", file.string(), SDL_GetError())); };
    SDL_AudioSpec read{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &read, &bytes, &length)) {
        throw fail();
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(bytes, &SDL_FreeWAV);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(read.format, read.channels, read.freq, format.format, format.channels, format.freq),
        &SDL_FreeAudioStream);
    if (!stream || SDL_AudioStreamPut(stream.get(), bytes, static_cast<int>(length)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        throw fail();
    }
    Samples samples(static_cast<size_t>(SDL_AudioStreamAvailable(stream.get())));
    SDL_AudioStreamGet(stream.get(), samples.data(), static_cast<int>(samples.size()));
    return sounds.emplace(file, std::move(samples)).first->second;
}

} // namespace Kelmo
