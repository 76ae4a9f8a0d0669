/*
 * Animates a copy of a museum artwork between the wall and the puzzle board. TakeOff flies a copy
 * from the wall to the board and lets it vanish there; Attach frames the finished board and hangs
 * it on the wall. PlayBoardToFrameTween does only the framing and keeps its copy in artwork, which
 * SetArtWorkImage can change and PlayFrameDimmedTween fades out. The dimming layer is enabled at
 * the start of each sequence and disabled again towards or at its end.
 */
#include "Scripts/UI/Effects/FrameEffectManager.h"

#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/Util/DimmedManager.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

/// Every step takes one of these, in seconds.
constexpr float SHORT_STEP = 0.3f;
constexpr float LONG_STEP = 0.5f;
/// Relative to the board.
constexpr float SWOLLEN = 1.1f;
constexpr float FRAMED = 0.8f;

StageController& Museum() {
    return UIFlow::Instance().GetUI<StageController>();
}

Tween& Fade(Color color, float from, float to, float time) {
    return DimmedManager::Instance().PlayAlphaTween(color, from, to, time);
}

void Unblock() {
    DimmedManager::Instance().Disable();
}

/// How large an artwork of the zoomed museum appears.
Vec2 ScaleOnWall(const ArtworkController& artwork) {
    // Copies hang under this manager and not in the zoomed museum, so the zoom is multiplied in: a
    // local scale of 0.5 with a FocusScale of 2 appears as 1.
    return artwork.Object().LocalScale() * Museum().FocusScale;
}

} // namespace

Tween& FrameEffectManager::PlayBoardToFrameTween(int grade) {
    // The copy of an earlier run is still kept if no fade has removed it.
    DiscardArtwork();
    artwork = LayOverBoard(grade);
    DimmedManager::Instance().Enable();
    return FramingTween(*artwork, {this, [this] { puzzleBoard->Object().Parent()->SetActive(false); }})
        .SubscribeComplete({this, &FrameEffectManager::Land})
        .Play();
}

void FrameEffectManager::SetArtWorkImage(const MapValue& mapValue, int /*grade*/) const {
    if (artwork) {
        artwork->SetImageOnly(mapValue);
    }
}

// Fades to black and back in half a second each. The callback runs between the two, when the
// screen is fully black, which is the moment to swap screens unseen.
Tween& FrameEffectManager::PlayFrameDimmedTween(Action<> transitionCallback) {
    DimmedManager::Instance().Enable();
    // Without a framed artwork the fade runs alone; with one, the artwork goes during the
    // darkening half and is destroyed at its end.
    if (artwork) {
        artwork->PlayOneColorTween(1, 0, LONG_STEP).SubscribeComplete({this, &FrameEffectManager::DiscardArtwork});
    }
    return ZefTween::Sequance()
        .AddChild(Fade(Colors::BLACK, 0, 1, LONG_STEP).SubscribeComplete(std::move(transitionCallback)))
        .AddChild(Fade(Colors::BLACK, 1, 0, LONG_STEP))
        .SubscribeComplete(&Unblock)
        .Play();
}

// Flies for 0.5 seconds while the screen dims, then shrinks the frame in 0.3 as the dimming
// clears, and fades the picture in another 0.3. The artwork on the wall is left alone; only the
// copy is destroyed.
Tween& FrameEffectManager::TakeOff(const ArtworkController& targetArt) {
    ArtworkController& copy = CopyOf(targetArt);
    SceneObject& object = copy.Object();
    const Vec2 start = targetArt.Object().WorldPosition();
    object.SetLocalScale(ScaleOnWall(targetArt));
    object.SetWorldPosition(start);
    // Starts transparent, since the fade that follows begins at 0.
    DimmedManager::Instance().Enable(dimmedColor.WithAlpha(0));

    // Matches the heights: a board 800 high and an artwork 400 high give a scale of 2.
    const Vec2 boardScale{BoardController::NormalBoardSize().y / object.Size().y};
    // The play screen may still be where it last slid out to.
    const Vec2 end{0, BoardPosition().y};
    return ZefTween::Sequance()
        .AddChild(ZefTween::Spawn()
                      .AddChild(ZefTween::Scale(object, boardScale, LONG_STEP).SetEase(EaseType::OutBack))
                      .AddChild(ZefTween::MoveWorld(object, start, end, LONG_STEP).SetEase(EaseType::InOutBack))
                      .AddChild(Fade(dimmedColor, 0, 1, LONG_STEP)))
        .AddChild(ZefTween::Spawn()
                      .AddChild(Fade(dimmedColor, 1, 0, SHORT_STEP).SubscribeComplete(&Unblock))
                      .AddChild(copy.PlayFrameScaleTween({1, 1}, {0, 0}, SHORT_STEP).SetEase(EaseType::InQuart)))
        .AddChild(copy.PlayArtAlphaTween(1, 0, SHORT_STEP))
        .SubscribeComplete({&object, &SceneObject::Destroy})
        .Play();
}

Tween& FrameEffectManager::Attach(int grade) {
    // Kept for the end of the animation, where hang shows this same artwork again after
    // LayOverBoard has hidden it.
    const Ref<ArtworkController> target = Museum().FocusedCell->Artwork();
    ArtworkController& copy = LayOverBoard(grade);
    const Ref<SceneObject> object = copy.Object();
    DimmedManager::Instance().Enable(dimmedColor);

    // Hides the whole play screen, whereas PlayBoardToFrameTween hides only the parent of the
    // board.
    const auto hidePlay = [] { UIFlow::Instance().GetUI<GameManager>().Object().SetActive(false); };
    // The original appears in the same step in which the copy is hidden, so the wall shows no gap.
    // The copy itself is destroyed a frame later.
    const auto hang = [this, target, object] {
        Land();
        target->SetActive(true);
        object->SetActive(false);
        ZefTween::DelayOneFrame().SubscribeComplete({object, &SceneObject::Destroy});
    };
    // Has to equal the scale at which FramingTween ends, or the flight would begin with a jump. It
    // is read before the tween plays: a copy laid at scale 2 leaves from 1.6.
    const Vec2 framedScale = object->LocalScale() * FRAMED;
    const Vec2 wall = target->Object().WorldPosition();
    // Adds a pause and the flight to the framing: 0.3 + 0.5 + 0.5 + 0.5 = 1.8 seconds in all.
    return FramingTween(copy, hidePlay)
        .AddChild(ZefTween::Delay(LONG_STEP))
        .AddChild(
            ZefTween::Spawn()
                .AddChild(
                    ZefTween::Scale(object, framedScale, ScaleOnWall(*target), LONG_STEP).SetEase(EaseType::InBack))
                .AddChild(ZefTween::MoveWorld(object, BoardPosition(), wall, LONG_STEP).SetEase(EaseType::InOutBack))
                .AddChild(Fade(dimmedColor, 1, 0, LONG_STEP)))
        .SubscribeComplete({this, hang})
        .Play();
}

ArtworkController& FrameEffectManager::CopyOf(const ArtworkController& original) const {
    SceneObject& copy = original.Object().Copy(&Object());
    // Switched on explicitly, because the original may have been hidden by an earlier
    // LayOverBoard.
    copy.SetActive(true);
    return copy.RequireComponent<ArtworkController>();
}

ArtworkController& FrameEffectManager::LayOverBoard(int grade) const {
    const ArtworkController& original = Museum().FocusedCell->Artwork();
    ArtworkController& copy = CopyOf(original);
    // Hidden only after it has been copied; Attach shows it again, PlayBoardToFrameTween does not.
    original.SetActive(false);
    copy.SetGrade(grade);
    copy.SetGray(false);
    // The frame starts at nothing, as FramingTween grows it from there.
    copy.SetFrameScale({0, 0});

    const SceneObject& board = puzzleBoard->Object();
    copy.Object().SetWorldPosition(BoardPosition());
    // Makes the copy as high as the board appears: a board 900 high at scale 0.5 and an artwork
    // 600 high give 1.5 * 0.5 = 0.75.
    copy.Object().SetLocalScale(board.Size().y / copy.Object().Size().y * board.LocalScale());
    return copy;
}

// Returns the sequence unplayed, so that Attach can append to it; the caller has to call Play.
// From scale 1 the copy swells to 1.1 and then settles at 0.8 while its frame grows. The board is
// cleared and hidden at the peak, when the copy covers it.
Tween& FrameEffectManager::FramingTween(ArtworkController& copy, Action<> hidePlay) {
    SceneObject& object = copy.Object();
    const Vec2 scale = object.LocalScale();
    return ZefTween::Sequance()
        .AddChild(ZefTween::Scale(object, scale, scale * SWOLLEN, SHORT_STEP)
                      .SetEase(EaseType::OutQuad)
                      .SubscribeComplete({puzzleBoard, &BoardController::ClearBoard})
                      .SubscribeComplete(std::move(hidePlay)))
        .AddChild(
            ZefTween::Spawn()
                .AddChild(ZefTween::Scale(object, scale * SWOLLEN, scale * FRAMED, LONG_STEP).SetEase(EaseType::InQuad))
                .AddChild(copy.PlayFrameScaleTween({0, 0}, {1, 1}, LONG_STEP).SetEase(EaseType::OutBack)));
}

Vec2 FrameEffectManager::BoardPosition() const {
    return puzzleBoard->Object().Parent()->WorldPosition();
}

void FrameEffectManager::Land() const {
    soundManager->HapticSuccess();
    Unblock();
}

void FrameEffectManager::DiscardArtwork() {
    // The member is emptied first, so a repeated call finds nothing to destroy.
    if (const Ref<ArtworkController> discarded = std::exchange(artwork, nullptr)) {
        discarded->SetActive(false);
        discarded->Object().Destroy();
    }
}

} // namespace Kelmo
