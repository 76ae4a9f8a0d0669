// The least that SDL needs to show a frame in a window like the game's.

#include <SDL.h>

constexpr int QUIT_CHECK_MILLISECONDS = 100;

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // SDL turns SIGTERM into a quit event, but a wait that has already begun may miss it.
    for (SDL_Event event{}; event.type != SDL_QUIT;) {
        SDL_WaitEventTimeout(&event, QUIT_CHECK_MILLISECONDS);
    }
    SDL_Quit();
}
