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
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    return length;
}

void LineRenderer::Enqueue(DrawQueue& queue, const DrawScope& /*scope*/) {
    if (Length() > 0 && repeatCount > 0) {
        queue.Add(*this, LocalBounds(), {{sortingLayer, sortingOrder}, queue.Area()});
    }
}

void LineRenderer::Draw(Painter& painter) const {
    const float count = std::min(repeatCount, MAX_DOTS);
    const float period = Length() / count;
    const float radius = std::min(width, period / (1 + std::max(spacing, 0.0f))) / 2;
    const auto lead = static_cast<float>(glm::fract(Time::Current().time * speed));
    for (float dot = lead; dot < count; ++dot) {
        const Vec2 center = PointAt(dot * period);
        painter.DrawSprite(*Global<Dot>().sprite, {center - radius, center + radius}, {color});
    }
}

Rect LineRenderer::LocalBounds() const {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) {
        bounds = bounds.Union({point - width / 2, point + width / 2});
    }
    return bounds;
}

Vec2 LineRenderer::PointAt(float distance) const {
    for (size_t i = 1; i < points.size(); ++i) {
        const float segment = glm::distance(points[i - 1], points[i]);
        if (distance < segment) {
            return glm::mix(points[i - 1], points[i], distance / segment);
        }
        distance -= segment;
    }
    return points.back();
}

} // namespace Kelmo
