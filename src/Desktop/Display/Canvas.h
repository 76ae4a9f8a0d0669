#pragma once

#include "Desktop/Display/Sdl.h"
#include "Engine/Render/DrawList.h"

namespace Kelmo {

/// One way of getting a frame into a window.
class ICanvas {
public:
    virtual ~ICanvas() = default;

    /// Shows the frame with its upper-left corner at that pixel of the window, and black around it.
    virtual void Show(const DrawList& list, Vec2Int corner) = 0;
};

/// Null when the window cannot be drawn by a GPU.
std::unique_ptr<ICanvas> MakeGpuCanvas(SDL_Window& window);
std::unique_ptr<ICanvas> MakeSoftwareCanvas(SDL_Window& window);

} // namespace Kelmo
