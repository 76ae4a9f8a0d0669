#include "Desktop/Display/Canvas.h"
#include "Desktop/Display/Rasteriser.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

class SoftwareCanvas : public ICanvas {
public:
    explicit SoftwareCanvas(SDL_Window& window) : window(window) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(&window)) {
            throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
        }
    }

    void Show(const DrawList& list, Vec2Int corner) override {
        SDL_Surface* target = SDL_GetWindowSurface(&window);
        const auto frame = ViewOf(rasteriser.Draw(list));
        if (!target || !frame) {
            return;
        }
        SDL_Rect place{corner.x, corner.y, list.size.x, list.size.y};
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(frame.get(), nullptr, target, &place);
        SDL_UpdateWindowSurface(&window);
    }

private:
    SDL_Window& window;
    Rasteriser rasteriser;
};

} // namespace

std::unique_ptr<ICanvas> MakeSoftwareCanvas(SDL_Window& window) {
    return std::make_unique<SoftwareCanvas>(window);
}

} // namespace Kelmo
