#pragma once

#include "Desktop/Display/Sdl.h"
#include "Engine/Render/Damage.h"

namespace Kelmo {

/// One way of getting a frame into a window.
class ICanvas {
public:
    virtual ~ICanvas() = default;

    /// Shows the frame with its upper-left corner at that pixel of the window, and black around it. Only the damage
    /// is drawn, over the frame shown before, unless that frame is not there to keep.
    virtual void Show(const DrawList& list, const Damage& damage, Vec2Int corner) = 0;
};

/// Null when the window cannot be drawn by a GPU, or the GPU is a rasteriser in software.
std::unique_ptr<ICanvas> MakeGpuCanvas(SDL_Window& window);
std::unique_ptr<ICanvas> MakeSoftwareCanvas(SDL_Window& window);

} // namespace Kelmo
