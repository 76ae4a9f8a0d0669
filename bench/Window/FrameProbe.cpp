// Preloaded into a program, it prints a line for each frame that SDL has put on the screen.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

namespace {

template <class Function>
Function* Original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Report() {
    std::puts("frame");
    std::fflush(stdout);
}

} // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
    Original<decltype(SDL_RenderPresent)>("SDL_RenderPresent")(renderer);
    Report();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    const int status = Original<decltype(SDL_UpdateWindowSurface)>("SDL_UpdateWindowSurface")(window);
    Report();
    return status;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    const int status =
        Original<decltype(SDL_UpdateWindowSurfaceRects)>("SDL_UpdateWindowSurfaceRects")(window, rects, count);
    Report();
    return status;
}
