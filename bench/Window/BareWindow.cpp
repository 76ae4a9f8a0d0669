// The least that SDL needs to show a frame in a window like the game's, and then to play sound as the game does.

#include <SDL.h>

#include <cstring>

constexpr int QUIT_CHECK_MILLISECONDS = 100;
// The device that the game's mixer asks for.
constexpr int SAMPLE_RATE = 44100;
constexpr Uint8 STEREO = 2;
constexpr Uint16 BUFFER_SAMPLES = 1024;

namespace {

void PlaySilence(void*, Uint8* stream, int length) {
    std::memset(stream, 0, static_cast<size_t>(length));
}

/// As the game does, after the first frame.
void OpenAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = STEREO;
    wanted.samples = BUFFER_SAMPLES;
    wanted.callback = PlaySilence;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    SDL_PauseAudioDevice(device, 0);
}

} // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    OpenAudio();
    // SDL turns SIGTERM into a quit event, but a wait that has already begun may miss it.
    for (SDL_Event event{}; event.type != SDL_QUIT;) {
        SDL_WaitEventTimeout(&event, QUIT_CHECK_MILLISECONDS);
    }
    SDL_Quit();
}
