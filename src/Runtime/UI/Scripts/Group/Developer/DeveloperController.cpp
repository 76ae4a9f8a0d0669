/*
 * Builds one endlessly repeated dance for each figure out of small tween sequences. The hands
 * wave, the heads sway and the whole figure hops as children of one spawned tween. Each dance goes
 * to its own tracker, and StopDance cancels through these trackers.
 */
#include "Runtime/UI/Scripts/Group/Developer/DeveloperController.h"

#include "Engine/Core/Random.h"
#include "Runtime/Tween/ZefTween.h"

namespace Kelmo::Sorvid::Developer {
namespace {

constexpr float BEAT = 0.5f;
constexpr float WAVE_FROM = 160;
constexpr float WAVE_TO = 220;
constexpr float SWAY = 10;
constexpr float HOP_HEIGHT = 50;
constexpr float HOP_TIME = 0.2f;
// The longest hop takes 0.3 + 0.2 + 0.2 = 0.7 seconds, less than the 1 second of a wave or a sway.
constexpr float MAX_HOP_DELAY = 0.3f;

Tween& Wave(SceneObject& hand) {
    // The second turn ends at the angle where the first began, so a repeat starts without a jump.
    return ZefTween::Sequance()
        .AddChild(ZefTween::RotateZ(hand, WAVE_FROM, WAVE_TO, BEAT))
        .AddChild(ZefTween::RotateZ(hand, WAVE_TO, WAVE_FROM, BEAT));
}

Tween& Sway(SceneObject& head) {
    return ZefTween::Sequance()
        .AddChild(ZefTween::MoveLocalX(head, -SWAY, SWAY, BEAT))
        .AddChild(ZefTween::MoveLocalX(head, SWAY, -SWAY, BEAT));
}

Tween& Hop(SceneObject& figure) {
    // The delay is drawn once, while the dance is built, and separately for each figure.
    return ZefTween::Sequance()
        .AddChild(ZefTween::Delay(Random::Range(0.0f, MAX_HOP_DELAY)))
        .AddChild(ZefTween::MoveLocalY(figure, 0, HOP_HEIGHT, HOP_TIME))
        .AddChild(ZefTween::MoveLocalY(figure, HOP_HEIGHT, 0, HOP_TIME));
}

Tween& playHansUpDance(const IDeveloper& developer) {
    Tween& dance = ZefTween::Spawn();
    dance.AddChild(Wave(developer.LeftHand().Object())).AddChild(Wave(developer.RightHand().Object()));
    for (const Ref<Image>& head : developer.Head()) {
        dance.AddChild(Sway(head->Object()));
    }
    // The target is the same object that DeveloperFigure::OnDestroy hands to ZefTween::Cancel.
    return dance.AddChild(Hop(developer.All())).SetTargetObject(developer.All()).SetRepeatForever().Play();
}

} // namespace

void DeveloperController::PlayHadsUpDance() {
    _wenpakDance.SetTween(playHansUpDance(*wenpak));
    _marletDance.SetTween(playHansUpDance(*marlet));
}

void DeveloperController::StopDance() {
    _wenpakDance.Cancel();
    _marletDance.Cancel();
}

} // namespace Kelmo::Sorvid::Developer
