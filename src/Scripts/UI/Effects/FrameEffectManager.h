#pragma once

#include "Engine/Core/Color.h"
#include "Runtime/Singleton/ComponentSoftBase.h"
#include "Runtime/Startup/IClassInitializerObject.h"
#include "Scripts/UI/Museum/ArtworkController.h"

namespace Kelmo {

class BoardController;
class SoundManager;

/// Carries a picture between the board and its frame in the museum, on a copy of the museum's focused artwork. Every
/// effect is playing when it is returned, and blocks input until it ends.
class FrameEffectManager : public ComponentSoftBase<FrameEffectManager>, public IClassInitializerObject {
public:
    void Initialize() override { Object().SetActive(true); }
    void Deinitialize() override {}

    /// The finished board becomes a framed artwork, which stays until the next `PlayFrameDimmedTween`.
    Tween& PlayBoardToFrameTween(int grade);
    /// Shows that picture in the artwork which the board became, if there is one.
    void SetArtWorkImage(const MapValue& mapValue, int grade) const;
    /// Fades through black, and calls back at the darkest.
    Tween& PlayFrameDimmedTween(Action<> transitionCallback);
    /// The artwork flies from its wall to where the board will be.
    Tween& TakeOff(const ArtworkController& targetArt);
    /// The finished board is framed and flies onto its wall.
    Tween& Attach(int grade);

    Ref<BoardController> puzzleBoard;
    Ref<SoundManager> soundManager;
    /// What hides the screen behind a flying artwork.
    Color dimmedColor{0.996f, 0.898f, 0.803f, 1};

private:
    ArtworkController& CopyOf(const ArtworkController& original) const;
    /// Hides the museum's artwork and lays a copy over the board, its frame not grown yet.
    ArtworkController& LayOverBoard(int grade) const;
    /// A sequence in which the copy swells, takes the board's place and settles into its frame.
    Tween& FramingTween(ArtworkController& copy, Action<> hidePlay);
    Vec2 BoardPosition() const;
    void Land() const;
    void DiscardArtwork();

    Ref<ArtworkController> artwork;
};

} // namespace Kelmo
