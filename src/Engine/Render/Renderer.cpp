/*
 * Builds the quads of a frame, compares them with those last shown, and presents them when they
 * differ. The queue gathers the drawables, a painter turns them into `next`, and a changed `next`
 * trades places with `shown`, so both lists keep their memory. An unchanged frame is presented
 * again only when the display needs a repaint.
 */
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
    // Leaving before the request is taken keeps it for when there is a size again.
    const auto pixelSize = display.PixelSize();
    if (!pixelSize) {
        return;
    }
    if (images.BeginFrame()) {
        // The old quads point at images that are gone. The empty list also has another size, which
        // forces a build.
        shown = {};
    }
    // Taken before the build, so that requests made during it count for the next frame.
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
            // The damage has to be found before the swap, while both frames are in their places.
            const Damage& changed = damage.Find(shown, next);
            std::swap(shown, next);
            display.Present(shown, changed);
            return;
        }
    }
    if (display.NeedsRepaint()) {
        display.Present(shown, Damage::Whole());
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
    DropHiddenLayers();
}

void Renderer::DropHiddenLayers() {
    const Rect frame{{0, 0}, next.size};
    const AtlasImage* white = &images.White();
    // Searches from the front, so the topmost such fill is found.
    const auto cover = std::find_if(next.quads.rbegin(), next.quads.rend(), [&](const Quad& quad) {
        return quad.image == white && quad.tint.a == UINT8_MAX && quad.IsUpright() && quad.ClippedBounds() == frame;
    });
    if (cover != next.quads.rend()) {
        next.background = cover->tint;
        // `base` points just past the fill, so the fill goes too: of a panel, a fill and a label,
        // only the label stays.
        next.quads.erase(next.quads.begin(), cover.base());
    }
}

} // namespace Kelmo
