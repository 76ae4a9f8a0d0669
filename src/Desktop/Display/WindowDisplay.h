#pragma once

#include "Desktop/Display/Canvas.h"
#include "Engine/Host/IDisplay.h"
#include "Engine/Scene/AppInfo.h"

namespace Kelmo {

/// The window, which shows the screen as large as fits, in its middle.
class WindowDisplay : public IDisplay {
public:
    WindowDisplay(const std::string& title, const AppInfo& info);

    std::optional<Vec2Int> PixelSize() const override;
    bool NeedsRepaint() const override { return needsRepaint; }
    void Present(const DrawList& list, const Damage& damage) override;

    /// The next frame is drawn whole, as after a resize, or when the window's contents were lost.
    void RequestRepaint() { needsRepaint = true; }
    /// In the units of mouse events, which on a dense display are larger than pixels.
    Vec2 WindowSize() const;
    /// From the window's units, with y down, to screen units from the lower left.
    Vec2 ToScreen(Vec2 windowPoint) const;

private:
    /// Holds SDL's video subsystem.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Vec2 WindowPixels() const;
    /// The pixels that the screen covers.
    Rect Viewport() const;

    Vec2 screenSize;
    Video video;
    SdlPtr<SDL_Window> window;
    std::unique_ptr<ICanvas> canvas;
    bool needsRepaint = true;
};

} // namespace Kelmo
