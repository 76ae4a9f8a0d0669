#pragma once

#include "Engine/Render/Damage.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/ImageCache.h"

namespace Kelmo {

/// The frame loop's drawing step. Once its buffers and the atlas are warm it allocates nothing.
class Renderer {
public:
    /// Presents the world as the camera sees it, unless the display is hidden or shows just that already, and tells the
    /// display where it changed. It builds the frame only when a redraw was asked for, and once more after a change,
    /// since what stops moving is drawn sharper.
    void DrawFrame();

    /// Builds every frame, and logs an error for one that changed though no redraw was asked for. For tests.
    bool checksUnaskedFrames = false;

private:
    void BuildNext(Vec2Int pixelSize);
    /// Leaves out what a plain opaque fill over the whole frame hides, and makes the fill the frame's ground.
    void DropHiddenLayers();

    DrawQueue queue;
    DamageFinder damage;
    ImageCache images;
    DrawList next;
    DrawList shown;
    /// Counts the frames built.
    int builds = 0;
    bool isSettling = false;
};

} // namespace Kelmo
