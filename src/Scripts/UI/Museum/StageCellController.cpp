/*
 * Dresses a table cell for the picture it is given and builds the tweens that draw its curtain.
 * Bind sets every part on or off, because the same cell may have shown another picture before. The
 * curtain tweens share one start step, which puts both halves in place.
 */
#include "Scripts/UI/Museum/StageCellController.h"

#include "Engine/Core/Required.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/Design/GradeValue.h"
#include "Scripts/Data/Player/StageEntity.h"

namespace Kelmo {
namespace {

constexpr Vec2 PULLED_ROPE{1, 1.4f};

} // namespace

void StageCellController::Bind(const RecordPtr& data, std::string_view /*msg*/) {
    MapValue = std::dynamic_pointer_cast<Kelmo::MapValue>(data);
    const StageEntity& progress = Required(MapValue).Entity();

    artwork->SetActive(true);
    artwork->SetImage(*MapValue);
    // The size is read after SetImage, since it depends on the picture; the wall then takes its
    // width from the mount.
    mount->SetSize(artwork->SizeIncludeFrame());
    wall->SetWidth(mount->Size().x);
    SetActiveCurtain(false);

    for (const auto* part : {&LockBarLeft, &LockBarRight, &LockRope}) {
        (*part)->SetActive(!progress.IsCleared());
    }
    // There are three states: an uncleared picture has the rope, a cleared one with a saved file
    // has neither rope nor light, and a cleared one without has light and marks.
    const bool isOnShow = progress.IsCleared() && !progress.HasSavedFile();
    light->SetActive(isOnShow);
    GradeLeyer->SetActive(isOnShow);
    if (isOnShow) {
        ShowProgress(progress);
    }
}

void StageCellController::Unbind(const RecordPtr& /*data*/, std::string_view /*msg*/) {
    // The curtain tweens target this object, so none goes on once the cell is given up.
    ZefTween::Cancel(Object());
    MapValue = nullptr;
}

void StageCellController::Reload() {
    Bind(MapValue);
}

void StageCellController::ShowProgress(const StageEntity& progress) const {
    const auto grade = progress.GetGradeValue();
    for (int i = 0; const auto& mark : Starts) {
        mark->sprite = grade ? grade->GetMarkSprite() : nullptr;
        // With a MarkCount of 2 the first two marks show, as 2 < 2 fails for the third. Without a
        // grade all are hidden.
        mark->Object().SetActive(grade && i++ < grade->MarkCount.AsInt());
    }
    for (const auto& wing : wings) {
        wing->SetActive(progress.IsPerfect.AsBool());
    }
    timeText->SetText(progress.TimeRecord.AsString());
    timePlate->SetActive(progress.TimeRecord.AsInt() > 0);
    completeMedal->SetActive(progress.HasCheckMedal());
}

Tween& StageCellController::OpenCurtainTween(float time) {
    // The rope is stretched during the first half of the time and stays so until the end, where
    // its scale is put back.
    return DrawCurtainsTween(1, 0, time)
        .AddChild(ZefTween::Scale(curtainRope, {1, 1}, PULLED_ROPE, time / 2).SetEase(EaseType::OutBack))
        .SubscribeComplete({this, [this] { curtainRope->SetLocalScale({1, 1}); }});
}

Tween& StageCellController::CloseCurtainTween(float time) {
    // The curtain is shut before this returns; the tween is there only so that callers can chain
    // on it.
    if (time == 0) {
        ShowCurtains(1);
        return ZefTween::DelayOneFrame();
    }
    return DrawCurtainsTween(0, 1, time);
}

void StageCellController::ShowCurtains(float width) const {
    SetActiveCurtain(true);
    leftCurtain->SetLocalScale({width, 1});
    rightCurtain->SetLocalScale({width, 1});
}

Tween& StageCellController::DrawCurtainsTween(float fromWidth, float toWidth, float time) {
    Tween& both = ZefTween::Spawn().SetTargetObject(Object());
    for (const auto& half : {leftCurtain, rightCurtain}) {
        both.AddChild(ZefTween::Scale(half, {fromWidth, 1}, {toWidth, 1}, time).SetEase(EaseType::OutQuad));
    }
    // Placed at the start and not while building, so a tween that still waits doesn't show the
    // curtain early.
    return both.SubscribeStart({this, [this, fromWidth] { ShowCurtains(fromWidth); }});
}

} // namespace Kelmo
