/*
 * Draws a chain of points as evenly spaced dots, all shifted along it by the clock. `Enqueue`
 * admits only a line with some length and a positive count; `Draw` relies on that for its
 * divisions, and `LocalBounds` for its first point.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Time.h"

namespace Kelmo {
namespace {

constexpr float MAX_DOTS = 2000;

struct Dot {
    SpritePtr sprite = Sprite::FromSvg(R"(<svg viewBox="0 0 2 2"><circle cx="1" cy="1" r="1" fill="#fff"/></svg>)");
};

} // namespace

float LineRenderer::Length() const {
    const std::vector<Vec2>& line = points;
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        length += glm::distance(line[i - 1], line[i]);
    }
    return length;
}

void LineRenderer::Enqueue(DrawQueue& queue, const DrawScope& /*scope*/) {
    if (Length() > 0 && repeatCount > 0) {
        queue.Add(*this, LocalBounds(), {{sortingLayer, sortingOrder}, queue.Area()});
        // A request made while the frame is being built counts for the next one, which keeps the
        // dots moving.
        if (speed != 0) {
            Redraw::Request();
        }
    }
}

void LineRenderer::Draw(Painter& painter) const {
    // The capped count also sets the period, so the dots still span the whole line.
    const float count = std::min(repeatCount.Get(), MAX_DOTS);
    const float period = Length() / count;
    // A dot and its gap must fit in one period: with a period of 3 and a spacing of 1, the
    // diameter is at most 1.5.
    const float radius = std::min(width.Get(), period / (1 + std::max(spacing.Get(), 0.0f))) / 2;
    // When the lead wraps from 1 to 0, each dot stands where the next one was, so no jump shows.
    const auto lead = static_cast<float>(glm::fract(Time::Current().time * speed));
    for (float dot = lead; dot < count; ++dot) {
        const Vec2 center = PointAt(dot * period);
        painter.DrawSprite(*Global<Dot>().sprite, {center - radius, center + radius}, {color});
    }
}

Rect LineRenderer::LocalBounds() const {
    const std::vector<Vec2>& line = points;
    Rect bounds{line.front(), line.front()};
    for (const Vec2 point : line) {
        bounds = bounds.Union({point - width / 2, point + width / 2});
    }
    return bounds;
}

Vec2 LineRenderer::PointAt(float distance) const {
    const std::vector<Vec2>& line = points;
    for (size_t i = 1; i < line.size(); ++i) {
        const float segment = glm::distance(line[i - 1], line[i]);
        // A segment of no length fails this test, so it is never divided by.
        if (distance < segment) {
            return glm::mix(line[i - 1], line[i], distance / segment);
        }
        distance -= segment;
    }
    return line.back();
}

} // namespace Kelmo
