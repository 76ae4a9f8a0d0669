#include "Engine/Render/Renderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/IDisplay.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Redraw.h"

namespace Kelmo {

void Renderer::DrawFrame() {
    IDisplay& display = *Host::Current().display;
    const auto pixelSize = display.PixelSize();
    if (!pixelSize) {
        return;
    }
    if (images.BeginFrame()) {
        shown = {};
    }
    const bool isRequested = Redraw::Take();
    const bool isAsked = isRequested || isSettling || *pixelSize != shown.size;
    // What was just moved or resized is drawn sharper once it keeps still, a build or two later.
    isSettling = isRequested;
    if (isAsked || checksUnaskedFrames) {
        BuildNext(*pixelSize);
        if (next != shown) {
            if (!isAsked) {
                Log::Error("A frame changed though no redraw was asked for");
            }
            isSettling = true;
            std::swap(shown, next);
            display.Present(shown);
            return;
        }
    }
    if (display.NeedsRepaint()) {
        display.Present(shown);
    }
}

void Renderer::BuildNext(Vec2Int pixelSize) {
    const Camera* camera = Camera::Main();
    next.size = pixelSize;
    next.background = Color32::From(camera ? camera->backgroundColor->WithAlpha(1) : Colors::BLACK);
    next.quads.clear();

    queue.Collect(Camera::VisibleRect());
    Painter painter(next, images, queue.Area(), ++builds);
    for (const DrawQueue::Entry& entry : queue.Entries()) {
        if (entry.drawable->color->a > 0) {
            painter.Begin(*entry.drawable, entry.clip);
            RunLogged([&] { entry.drawable->Draw(painter); });
        }
    }
}

} // namespace Kelmo
