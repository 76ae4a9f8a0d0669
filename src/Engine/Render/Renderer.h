#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/ImageCache.h"

namespace Kelmo {

/// The frame loop's drawing step. Once its buffers and the atlas are warm it allocates nothing.
class Renderer {
public:
    /// Presents the world as the camera sees it, unless the display is hidden or shows just that already.
    void DrawFrame();

private:
    void BuildNext(Vec2Int pixelSize);

    DrawQueue queue;
    ImageCache images;
    DrawList next;
    DrawList shown;
};

} // namespace Kelmo
