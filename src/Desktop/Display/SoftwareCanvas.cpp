/*
 * Shows frames in a window without a GPU, through the surface that SDL keeps for the window. Each
 * Show lets the rasteriser update its lasting frame, copies the changed parts to that surface at
 * the given corner, and asks SDL to present them.
 */
#include "Desktop/Display/Canvas.h"
#include "Desktop/Display/Rasteriser.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

/// Rasterises the frame where it changed and sends the window just those rectangles.
class SoftwareCanvas : public ICanvas {
public:
    explicit SoftwareCanvas(SDL_Window& window) : window(window) {
        // Asked for here so that a failure appears on construction and not at the first frame.
        if (!SDL_GetWindowSurface(&window)) {
            throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
        }
    }

    void Show(const DrawList& list, const Damage& damage, Vec2Int corner) override {
        // Fetched for each frame, because a resize invalidates the earlier surface.
        SDL_Surface* target = SDL_GetWindowSurface(&window);
        const auto frame = ViewOf(rasteriser.Draw(list, damage));
        if (!target || !frame) {
            return;
        }
        // Copies the pixels as they are; SDL would otherwise blend a surface that has alpha.
        SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
        if (damage.isWhole) {
            SDL_Rect place{corner.x, corner.y, list.size.x, list.size.y};
            // Blackens the bars around the picture too, which partial updates never touch.
            SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
            SDL_BlitSurface(frame.get(), nullptr, target, &place);
            SDL_UpdateWindowSurface(&window);
            return;
        }
        places.clear();
        for (const Rect& rect : damage.rects) {
            SDL_Rect source = ToSdl(rect);
            // Held by reference because the blit writes the clipped rectangle back, and that is
            // what the window update should get.
            SDL_Rect& place = places.emplace_back(ToSdl(rect, corner));
            SDL_BlitSurface(frame.get(), &source, target, &place);
        }
        SDL_UpdateWindowSurfaceRects(&window, places.data(), static_cast<int>(places.size()));
    }

private:
    SDL_Window& window;
    Rasteriser rasteriser;
    std::vector<SDL_Rect> places;
};

} // namespace

std::unique_ptr<ICanvas> MakeSoftwareCanvas(SDL_Window& window) {
    return std::make_unique<SoftwareCanvas>(window);
}

} // namespace Kelmo
