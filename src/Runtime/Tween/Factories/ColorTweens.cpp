/*
 * Makes tweens that fade a graphic or sprite, or lead a graphic through the hues. Fades carry only
 * the alpha, in the last part of the vectors. A rainbow is a plain value tween whose callback
 * turns the value into a colour.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"
#include "Runtime/DB/Variable/Scalars.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo::ZefTween {
namespace {

/// The corners of the colour wheel, in the order that a rainbow passes them.
constexpr auto HUES =
    std::to_array<Vec3>({{1, 1, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}});
// The seven entries bound six stretches, so places run from 0 to 6. The first and last hue are
// equal, which lets a repeated rainbow join up.
constexpr float LAST_HUE = HUES.size() - 1;

Color HueAt(float place, float alpha) {
    // The limit of 5 keeps `corner + 1` inside the table, and place 6 still mixes fully to the
    // last hue. Place 2.25 gives (0.75, 0, 1).
    const auto corner = static_cast<size_t>(std::clamp(place, 0.0f, LAST_HUE - 1));
    const Vec3 hue = glm::mix(HUES[corner], HUES[corner + 1], place - static_cast<float>(corner));
    return {hue.r, hue.g, hue.b, alpha};
}

} // namespace

Tween& Alpha(Ref<Graphic> graphic, float to, float time, TweenSite site) {
    return Alpha(graphic, graphic->color->a, to, time, std::move(site));
}

Tween& Alpha(Ref<Graphic> graphic, float from, float to, float time, TweenSite site) {
    return site.Make(TweenType::AlphaUIGraphic, graphic->Object(), {0, 0, 0, from}, {0, 0, 0, to}, time);
}

Tween& Alpha(Ref<SpriteRenderer> renderer, float to, float time, TweenSite site) {
    return Alpha(renderer, renderer->color->a, to, time, std::move(site));
}

Tween& Alpha(Ref<SpriteRenderer> renderer, float from, float to, float time, TweenSite site) {
    return site.Make(TweenType::AlphaSprite, renderer->Object(), {0, 0, 0, from}, {0, 0, 0, to}, time);
}

Tween& Rainbow(Ref<Graphic> graphic, float time, float alpha, TweenSite site) {
    return Rainbow(std::move(graphic), time, std::make_shared<FloatVariable>(alpha), std::move(site));
}

Tween& Rainbow(Ref<Graphic> graphic, float time, std::shared_ptr<const FloatVariable> alpha, TweenSite site) {
    // The variable is read at each painting, so a later change of its value shows.
    const auto paint = [alpha](Graphic& self, Vec4 value) { self.color = HueAt(value.x, alpha->AsFloat()); };
    return Value(0, LAST_HUE, time, std::move(site))
        .SetTargetObject(graphic->Object())
        .SubscribeUpdate({graphic, paint});
}

} // namespace Kelmo::ZefTween
