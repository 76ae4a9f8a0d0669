/*
 * Queues graphics for drawing and finds those under a screen point. A hit test fills a draw queue
 * of its own and reads it back to front, so hits follow the drawing order.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawQueue.h"

namespace Kelmo {
namespace {

/// Kept between hit tests for its memory.
struct HitQueue : DrawQueue {};

/// Visits the graphics that a screen point hits, back to front.
template <class Visitor>
void ForEachHit(Vec2 screenPoint, Visitor visit) {
    const Vec2 point = Camera::ScreenToWorld(screenPoint);
    auto& queue = Global<HitQueue>();
    // Narrows the search to a small square before the exact test below: the world point (5, 3)
    // collects from (4, 2) to (6, 4), cut to what the camera sees.
    queue.Collect(Camera::VisibleRect().Intersection({point - 1.0f, point + 1.0f}));
    for (const DrawQueue::Entry& entry : queue.Entries()) {
        auto* graphic = dynamic_cast<Graphic*>(entry.drawable);
        if (graphic && graphic->takesHits && entry.clip.Contains(point) &&
            graphic->Object().ContainsWorldPoint(point)) {
            visit(*graphic);
        }
    }
}

} // namespace

void Graphic::Enqueue(DrawQueue& queue, const DrawScope& scope) {
    queue.Add(*this, LocalBounds(), scope);
}

std::vector<Ref<Graphic>> HitTest(Vec2 screenPoint) {
    std::vector<Ref<Graphic>> hits;
    // Inserting at the front turns the back-to-front visits into topmost first.
    ForEachHit(screenPoint, [&](Graphic& graphic) { hits.emplace(hits.begin(), graphic); });
    return hits;
}

Graphic* TopmostHit(Vec2 screenPoint) {
    Graphic* topmost = nullptr;
    // Later visits lie further in front, so the last one wins.
    ForEachHit(screenPoint, [&](Graphic& graphic) { topmost = &graphic; });
    return topmost;
}

} // namespace Kelmo
