/*
 * Fills one artwork: the picture's size, sprite and greyness, and around it a frame copied from
 * the template of its grade. `SetImage` does all of it and ends in `SetGrade`, which creates the
 * frame. A new artwork has no frame before that, so `SizeIncludeFrame`, `SetFrameScale` and the
 * tweens that touch the frame need one of those calls first.
 */
#include "Scripts/UI/Museum/ArtworkController.h"

#include "Engine/Host/Host.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/Player/PlayingStageEntity.h"
#include "Scripts/Data/Player/StageEntity.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {
namespace {

constexpr Vec2 POP_SCALE{1.1f};
constexpr float POP_TIME = 0.1f;

/// Null when there is no paused game, or when its image cannot be read.
SpritePtr LoadPausedImage(const MapValue& map) {
    if (!map.Entity().HasSavedFile()) {
        return nullptr;
    }
    try {
        const std::string png = Host::Current().files->Read(PlayingStageEntity::GetSavingResourcePath(map.No.AsInt()));
        return Sprite::Create(Texture::FromPng(png), {0, 0});
    } catch (const std::runtime_error& error) {
        // An unreadable image costs only the preview: `SetImage` falls back to the picture's own
        // sprite.
        Log::Warning("[Artwork] The paused image of picture {} is unreadable: {}", map.No.AsInt(), error.what());
        return nullptr;
    }
}

} // namespace

void ArtworkController::SetImage(const MapValue& map, int grade, float unitSize) {
    // A picture of 3 by 2 units at a unit size of 50 becomes 150 by 100. Any negative unit size
    // selects the default.
    Object().SetSize(Vec2(map.ListViewSize.AsVector()) * (unitSize < 0 ? ART_UNIT_SIZE : unitSize));
    const SpritePtr paused = LoadPausedImage(map);
    artImage->sprite = paused ? paused : map.GetSprite();
    // Undoes the tint that the alpha or brightness tween may have left on a reused cell.
    artImage->color = Colors::WHITE;
    // A paused game keeps its colours even if the picture was never cleared.
    SetGray(!paused && !map.IsCleared());
    SetGrade(grade == BEST_GRADE ? map.Entity().ClearGradeMax.AsInt() : grade);
}

void ArtworkController::SetImageOnly(const MapValue& map) const {
    artImage->sprite = map.GetSprite();
}

void ArtworkController::SetGrade(int grade) {
    // Scrolling binds cells all the time, and mostly to the grade that they showed before.
    if (!frame || grade != frameGrade) {
        ReplaceFrame(grade);
    }
    // Also resets a frame that is kept, since earlier tweens may have left it scaled or darkened.
    SetFrameScale({1, 1});
    frame->SetColor(Colors::WHITE);
}

void ArtworkController::ReplaceFrame(int grade) {
    if (frame) {
        frame->Object().SetActive(false);
        frame->Object().Destroy();
    }
    // The copy is parented before it is laid out, because its offsets and sibling index count
    // relative to the parent. It is activated once it is in place.
    SceneObject& copy = ResourceManager::Instance().GetFrameTemplate(grade);
    copy.SetParent(Object(), Keep::Local);
    copy.SetOffsets({0, 0}, {0, 0});
    copy.SetSiblingIndex(artImage->Object().SiblingIndex());
    copy.SetActive(true);
    frame = copy.RequireComponent<FrameController>();
    frameGrade = grade;
}

Tween& ArtworkController::PlayScaleUpTween() {
    // Grows to 1.1 and back in 0.1 s each, so it ends at the normal scale after 0.2 s.
    return ZefTween::Sequance()
        .AddChild(ZefTween::Scale(Object(), {1, 1}, POP_SCALE, POP_TIME))
        .AddChild(ZefTween::Scale(Object(), POP_SCALE, {1, 1}, POP_TIME))
        .SetTargetObject(Object())
        .Play();
}

Tween& ArtworkController::PlayFrameScaleTween(Vec2 from, Vec2 to, float time) {
    return ZefTween::Scale(frame->Object(), from, to, time);
}

Tween& ArtworkController::PlayArtScaleTween(Vec2 from, Vec2 to, float time) {
    return ZefTween::Scale(artImage->Object(), from, to, time);
}

Tween& ArtworkController::PlayArtAlphaTween(float from, float to, float time) {
    const auto apply = [this](Vec4 alpha) { artImage->color = Colors::WHITE.WithAlpha(alpha.x); };
    return ZefTween::Value(from, to, time).SubscribeUpdate({this, apply});
}

// Writes the picture's whole colour, as `PlayArtAlphaTween` does, so the two should not run on one
// artwork together: each would overwrite the other's value.
Tween& ArtworkController::PlayOneColorTween(float from, float to, float time) {
    const auto apply = [this](Vec4 brightness) {
        artImage->color = {brightness.x, brightness.x, brightness.x, 1};
        frame->SetColor(artImage->color);
    };
    return ZefTween::Value(from, to, time).SubscribeUpdate({this, apply});
}

} // namespace Kelmo
