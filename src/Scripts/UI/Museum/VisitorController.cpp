/*
 * Runs the strollers of the museum: a shared cast lists who may appear, a shared pool supplies the
 * views, and each view loops through choosing a place, walking there and lingering. CreatePuller
 * has to come before the first Create, and a view needs its model before it is sized or walks.
 * Hiding a view cancels its tween but keeps its targets, so OnEnable can take the stroll up again,
 * while CancelTween drops both.
 */
#include "Scripts/UI/Museum/VisitorController.h"

#include "Runtime/Extensions/ZefUtilExtensions.h"
#include "Runtime/Pooling/TemplatePuller.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/VisitorService.h"
#include "Scripts/UI/Museum/Figure.h"
#include "Scripts/UI/Museum/StageCellController.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

constexpr float STROLL_SPEED = 80;
/// Whoever stops further out than this is out of sight.
constexpr float IN_SIGHT_X = 450;
constexpr float TURNAROUND_TIME = 0.1f;
constexpr float MIN_VIEWING_TIME = 1;
constexpr float MAX_VIEWING_TIME = 10;

struct Cast {
    /// Who has waited longest for a floor comes first.
    std::vector<std::shared_ptr<Visitor>> Visitors;
    TemplatePuller<VisitorController> Puller;
};

std::shared_ptr<Visitor> NewFigure(std::shared_ptr<VisitorValue> kind, bool isEnabled = false) {
    return std::make_shared<Visitor>(Visitor{std::move(kind), isEnabled});
}

int Percentile() {
    return Random::Range(0, 100);
}

} // namespace

void VisitorController::CreatePuller(Ref<SceneObject> pullLayer) {
    const auto takeBack = [pullLayer](VisitorController& view) { view.Object().SetParent(*pullLayer, Keep::Local); };
    Global<Cast>().Puller = {0, TEMPLATE_PATH, takeBack};
}

void VisitorController::SetVisitors() {
    auto& figures = Global<Cast>().Visitors;
    figures.clear();
    for (const auto& collected : VisitorService::GetCollected()) {
        for (int i = 0; i < collected->Count.AsInt(); ++i) {
            figures.push_back(NewFigure(collected->VisitorNo.Record()));
        }
    }
    // Silhouettes fill up to the visitor count: seven collected and a count of ten add three. A
    // collection above the count stays whole.
    while (std::ssize(figures) < GameService::Instance().VisitorCount.AsInt()) {
        figures.push_back(NewFigure(VisitorValue::GetShadowVisitorRnadom()));
    }
    ZefUtilExtensions::Shuffle(figures);
}

VisitorController& VisitorController::Create() {
    auto& figures = Global<Cast>().Visitors;
    const auto free = std::ranges::find(figures, false, &Visitor::IsEnabled);
    if (free == figures.end()) {
        // This one never joins the list, so it is gone for good once its view lets go of it.
        return Create(NewFigure(VisitorValue::GetShadowVisitorRnadom()));
    }
    // Moves the chosen figure to the back and closes the gap, so the list stays in order of last
    // use. With A on a floor, A B C becomes A C B.
    std::rotate(free, std::next(free), figures.end());
    figures.back()->IsEnabled = true;
    return Create(figures.back());
}

VisitorController& VisitorController::Create(const VisitorEntity& collected) {
    return Create(NewFigure(collected.VisitorNo.Record(), true));
}

VisitorController& VisitorController::Create(std::shared_ptr<Visitor> figure) {
    VisitorController& view = Global<Cast>().Puller.GetObject();
    view.model = std::move(figure);
    return view;
}

float VisitorController::RandomEdge() {
    return Percentile() > 50 ? EDGE_X : -EDGE_X;
}

void VisitorController::ReadyPulling() {
    // The cast's entry is the same object, so this lets Create choose the figure again.
    model->IsEnabled = false;
    Object().SetActive(false);
}

void VisitorController::ReadyUsing() {
    icon->Object().SetActive(false);
    Object().SetActive(true);
}

void VisitorController::Destroy() {
    // Emptying the target list matters here too: the next use activates the object, and OnEnable
    // could otherwise resume the old stroll.
    CancelTween();
    Global<Cast>().Puller.PullingObject(this);
}

void VisitorController::SetHumanSizeRandom(float baseScale) {
    Stand();
    // Keeps the base and not the varied height, so repeated calls from Linger vary around one size
    // instead of drifting away from it.
    scale = baseScale;
    const float height = Random::Range(0.95f, 1.1f) * scale;
    Object().SetLocalScale({Random::Range(0.85f, 1.0f) * height, height});
    const float shade = static_cast<float>(Random::Range(7, 11)) / 10;
    sprite->color = model->Value->No.AsInt() != 0 ? Color{shade, shade, shade, 1} : Colors::BLACK;
}

void VisitorController::SetEmotionRandom() {
    icon->sprite = ResourceManager::Instance().GetIconRandom();
    // Mirrored along with the figure, it would read backwards.
    Figure::Face(icon->Object(), Object().LocalScale().x < 0);
    icon->Object().SetActive(true);
}

void VisitorController::StartAutoViewing(std::vector<Target> targets) {
    CancelTween();
    // The list is still empty at this point, so OnEnable starts nothing and the stroll begins
    // once, below.
    Object().SetActive(true);
    moveTargetList = std::move(targets);
    ResumeViewing();
}

void VisitorController::ResumeViewing() {
    if (IsLive() && !moveTargetList.empty()) {
        WalkOnAfter(ZefTween::DelayOneFrame());
    }
}

void VisitorController::WalkOnAfter(Tween& wait) {
    wait.SubscribeComplete({this, &VisitorController::WalkOn}).SetTracker(tracker);
}

void VisitorController::WalkOn() {
    const float x = ChooseTargetX();
    PlayWalkTween(x, STROLL_SPEED).SubscribeComplete({this, [this, x] { Linger(x); }});
}

float VisitorController::ChooseTargetX() const {
    int weightSum = 0;
    for (const Target& target : moveTargetList) {
        weightSum += target.weight;
    }
    int rest = Random::Range(0, weightSum + 1);
    // Takes weights off the draw until nothing is left. With weights 2 and 3, a draw of 0 to 2
    // picks the first target and 3 to 5 the second.
    const auto chosen = std::ranges::find_if(moveTargetList, [&](const Target& t) { return (rest -= t.weight) <= 0; });
    if (chosen == moveTargetList.end() || Percentile() <= 10) {
        return RandomEdge();
    }
    // Stops anywhere along the framed width: a frame 200 wide at x 100 gives 0 to 200.
    const float reach = chosen->cell->Artwork().SizeIncludeFrame().x / 2;
    return chosen->cell->Object().LocalPosition().x + Random::Range(-reach, reach);
}

void VisitorController::Linger(float x) {
    if (std::abs(x) > IN_SIGHT_X) {
        // An edge at 500 lies beyond the 450 in sight, so the figure changes its stature unseen
        // before it comes back.
        SetHumanSizeRandom(scale);
        WalkOnAfter(ZefTween::Delay(TURNAROUND_TIME));
    } else {
        SetEmotionRandom();
        WalkOnAfter(ZefTween::Delay(Random::Range(MIN_VIEWING_TIME, MAX_VIEWING_TIME)));
    }
}

Tween& VisitorController::PlayWalkTween(float targetX, float speed) {
    Object().SetActive(true);
    icon->Object().SetActive(false);
    Figure::Face(Object(), targetX > Object().LocalPosition().x);
    // The lambda is mutable because the gait counts on from update to update. Its random start
    // keeps figures from stepping in unison.
    auto step = [this, gait = Figure::Gait{.updates = Random::Range(0, 10)}]() mutable {
        gait.Advance(*sprite, model->Value->Resource().Walk);
    };
    return ZefTween::MoveLocalXWithSpeed(Object(), targetX, speed)
        .SubscribeUpdate({this, step})
        .SubscribeComplete({this, &VisitorController::Stand})
        .SetTracker(tracker);
}

void VisitorController::Stand() const {
    sprite->sprite = model->Value->Resource().Stand;
    sprite->SetNativeSize();
}

void VisitorController::CancelTween() {
    moveTargetList.clear();
    tracker.Cancel();
}

} // namespace Kelmo
