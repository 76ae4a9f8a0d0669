// The part of FloorController that celebrates a new artwork and a completed floor.

#include "Engine/Core/Random.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/Design/FloorValue.h"
#include "Scripts/UI/Effects/FrameEffectManager.h"
#include "Scripts/UI/Museum/FloorController.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

constexpr float CURTAIN_TIME = 0.3f;
constexpr float SHORT_PRELUDE_TIME = 0.6f;
constexpr float REACH_TIME = 0.5f;
constexpr float PULL_TIME = 0.2f;
constexpr float CLAP_TIME = 2;

// The curator's places, in world units to the left of the picture's left post.
constexpr float NEAR_ROPE = 140;
constexpr float AT_ROPE = 110;
// `AT_ROPE` and its neighbours are distances to the left, so a smaller number is closer to the
// post: the short form walks from 140 to 110, and the way out starts at 115.
constexpr float LEAVING_ROPE = 115;

// How far beyond the screen's edge the figures are out of sight.
constexpr float CURATOR_CLEARANCE = 65;
constexpr float AUDIENCE_CLEARANCE = 50;

/// How many more than the grade come to see a new artwork.
constexpr int EXTRA_AUDIENCE = 2;
constexpr int AUDIENCE_SPREAD = 180;
constexpr float AUDIENCE_SPEED = 300;

// In local units, like the visitors' walks. The random part scatters the audience to the right of
// the cell's own x.
float PlaceInAudience(const StageCellController& cell) {
    return cell.Object().LocalPosition().x + static_cast<float>(Random::Range(0, AUDIENCE_SPREAD));
}

} // namespace

// Three stages follow one another: the frame effect, then the curtain closing while the curator
// walks in, then the unveiling while the audience arrives. The curtain is opened at the outset, so
// the picture is in view during the first stage.
Tween& FloorController::PlayNewArtCongration(int grade, Action<> openCallback) {
    RemoveAllVisitor();
    StageCellController& cell = *stageController->FocusedCell;
    cell.OpenCurtainTween(CURTAIN_TIME).Play();

    Tween& flight = FrameEffectManager::Instance().Attach(grade);
    Tween& entrance = ZefTween::Spawn()
                          .AddChild(cell.CloseCurtainTween(CURTAIN_TIME))
                          .AddChild(CuratorWalk(WingX(), PostX() - AT_ROPE));

    // Distance in world units from the cell to a point just past the right edge, turned into a
    // local x below. With a canvas 1000 wide, the cell at world 50 and local 400, and a zoom of 2,
    // that is 500 + 50 - 50 = 500, then 400 + 500 / 2 = 650.
    const float toScreenEdge = canvas->Size().x / 2 + AUDIENCE_CLEARANCE - cell.Object().WorldPosition().x;
    const float outOfSight = cell.Object().LocalPosition().x + toScreenEdge / stageController->FocusScale;
    Tween& unveiling = ZefTween::Spawn();
    // The visitors are created here, while the tween is being built, and wait out of sight until
    // the third stage. A grade of 3 brings five.
    for (int i = 0; i < grade + EXTRA_AUDIENCE; ++i) {
        unveiling.AddChild(crowd->getVisitorLastTaken(outOfSight).PlayWalkTween(PlaceInAudience(cell), AUDIENCE_SPEED));
    }
    unveiling.AddChild(UnveilTween(std::move(openCallback)));
    return PlayThenGather(ZefTween::Sequance().AddChild(flight).AddChild(entrance).AddChild(unveiling));
}

// Skips the frame effect and the audience's walk: the visitors are put straight into their places,
// and the curator has only a few steps to go.
Tween& FloorController::PlayNewArtCongrationShort(int grade, Action<> openCallback) {
    RemoveAllVisitor();
    StageCellController& cell = *stageController->FocusedCell;
    cell.CloseCurtainTween(0);
    for (int i = 0; i < grade + EXTRA_AUDIENCE; ++i) {
        crowd->getVisitorLastTaken(PlaceInAudience(cell));
    }
    // The delay sets the length. At a zoom of 1 the curator needs 0.1 s for 30 units and rests 0.1
    // s, well within 0.6 s.
    Tween& prelude = ZefTween::Spawn()
                         .AddChild(CuratorWalk(PostX() - NEAR_ROPE, PostX() - AT_ROPE))
                         .AddChild(ZefTween::Delay(SHORT_PRELUDE_TIME));
    return PlayThenGather(ZefTween::Sequance().AddChild(prelude).AddChild(UnveilTween(std::move(openCallback))));
}

// The curator reaches for 0.5 s, then pulls for 0.2 s while the curtain opens for 0.3 s, claps,
// and walks off. `openCallback` therefore runs half a second in, at the start of the opening, and
// the visitors react once the curtain is fully open.
Tween& FloorController::UnveilTween(Action<> openCallback) {
    // Held by its own reference, so the callbacks keep to this cell even if the focus moves on.
    const Ref<StageCellController> cell = stageController->FocusedCell;
    Tween& reach = ZefTween::Delay(REACH_TIME)
                       .SubscribeStart({curator, &CuratorController::SetSpriteToPullReady})
                       .SubscribeComplete({curator, &CuratorController::SetSpriteToPull});
    Tween& pull = ZefTween::Delay(PULL_TIME).SubscribeComplete({curator, &CuratorController::SetSpriteToStop});
    Tween& open = cell->OpenCurtainTween(CURTAIN_TIME)
                      .SubscribeStart(std::move(openCallback))
                      .SubscribeComplete({crowd, &FloorCrowd::ShowEmotions})
                      .SubscribeComplete({cell, [](StageCellController& self) { self.SetActiveCurtain(false); }});
    return ZefTween::Sequance()
        .AddChild(reach)
        .AddChild(ZefTween::Spawn().AddChild(pull).AddChild(open))
        .AddChild(curator->PlayClapTween(CLAP_TIME))
        .AddChild(CuratorWalk(PostX() - LEAVING_ROPE, WingX()))
        .SubscribeComplete({curator, &CuratorController::Hide});
}

// Common end of both ceremonies: the audience stays and turns to the unveiled picture alone. The
// floor's object becomes the target of the whole ceremony.
Tween& FloorController::PlayThenGather(Tween& ceremony) {
    return ceremony.SubscribeComplete({this, [this, cell = stageController->FocusedCell] { crowd->GatherAt(*cell); }})
        .SetTargetObject(Object())
        .Play();
}

Tween& FloorController::CuratorWalk(float fromWorldX, float toWorldX) {
    return curator->WalkByWorldTween(fromWorldX, toWorldX, stageController->FocusScale);
}

// World x is 0 at the middle of the screen, so a canvas 1000 wide gives -565.
float FloorController::WingX() const {
    return -canvas->Size().x / 2 - CURATOR_CLEARANCE;
}

float FloorController::PostX() const {
    return stageController->FocusedCell->LockBarLeft->WorldPosition().x;
}

Tween& FloorController::PlayFloorCompleteTween() {
    // Cleared at the outset: `setupEnvironment` holds the wallpaper back while this is set, so a
    // row that is set up again during the ceremony no longer has to wait for it.
    floorValue->IsNeedCompleteAnimation = false;
    const auto& resources = ResourceManager::Instance();
    banner->SetReward(
        floorValue->IsVIPGachaTicketReward() ? resources.IconVIPGachaTicket : resources.IconNormalGachaTicket, "");
    SetWallPaper(true);
    // The paper is hung already but covers nothing until it is unrolled.
    wallPaper->Object().SetWidth(0);

    Tween& decorating = ZefTween::Sequance();
    // The pictures pop in turn at 0.2 s each, so five take a second before the curator sets out.
    for (const auto& cell : tableRow->Cells) {
        decorating.AddChild(cell->Object().RequireComponent<StageCellController>().Artwork().PlayScaleUpTween());
    }
    // Runs after the unrolling. The new visitors come in from the edges instead of appearing in
    // the middle of the floor.
    const auto reopen = [this] {
        curator->Hide();
        crowd->createVisitors(*tableRow, false);
    };
    decorating.AddChild(UnrollWallPaperTween()).SubscribeComplete({this, reopen});
    return ZefTween::Spawn()
        .AddChild(crowd->PlayVisitorsMoveOutTween())
        .AddChild(banner->PlayEventTitleTween(std::string(TranslateManager::GetText("floor_complete"))))
        .AddChild(decorating)
        .Play();
}

Tween& FloorController::UnrollWallPaperTween() {
    const float width = rectTrasnform->Size().x;
    Tween& walk = curator->WalkByLocalTween(-width / 2, width / 2);
    const auto widen = [this](Vec4 unrolled) { wallPaper->Object().SetWidth(unrolled.x); };
    // Lasts as long as the walk, whatever the floor's width, so the paper's edge keeps close to
    // the curator. Both go from the left end to the right.
    Tween& unroll = ZefTween::Value(0, width, walk.Time).SubscribeUpdate({this, widen});
    return ZefTween::Spawn().AddChild(walk).AddChild(unroll);
}

} // namespace Kelmo
