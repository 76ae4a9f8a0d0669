#pragma once

#include "Engine/Core/Callbacks.h"
#include "Engine/Core/Geometry.h"
#include "Runtime/UIFlow/Screen.h"
#include "Scripts/Data/Stage/PieceModel.h"
#include "Scripts/Game/ClearParam.h"

namespace Kelmo {

class BoardController;
class DirectTransitionController;
class FloorValue;
class Image;
class MinimapController;
class PiecePickerController;
class SoundManager;
class StageModel;
class TouchNotifier;
class TutorialView;
class Tween;
class UIManager;
class VisitorToastController;

/// The play screen. Open it with a `shared_ptr<StageModel>`; it loads that picture, plays the intro, and then takes
/// drags and hints until the picture is cleared.
class GameManager : public Screen {
public:
    void Initialize() override;
    void Deinitialize() override;
    void OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) override;
    OnCloseUIResult OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback, const std::any& parameter) override;

    /// The picture in play; it stays until the next one is loaded.
    const std::shared_ptr<StageModel>& Stage() const { return stage; }
    /// From the end of the intro until the next load.
    bool IsLoaded() const { return isLoaded; }
    /// From the last put until the next load. Nothing may pause the game then.
    bool IsCleared() const { return isCleared; }

    /// Starts the picture again, by way of its grade popup.
    void Restart();
    /// Makes the back key open the pause popup, unless the picture is cleared.
    void SetBackKey();

    /// Returns the wrong pieces in view, then puts up to `LeftPieceForHint` pieces on their answers.
    void playHint(Action<> callback);
    /// Only returns the wrong pieces in view to the picker.
    void ReplaceWrongPiece(Action<> callback);

    /// For tutorial steps, which show pieces beyond the edge of the board's window.
    void SetMaskDisableInBoardObject() { SetBoardClipped(false); }
    void SetMaskEnableInBoardObject() { SetBoardClipped(true); }

    Ref<BoardController> board;
    Ref<PiecePickerController> piecePicker;
    Ref<TouchNotifier> touchNotifier;
    Ref<TutorialView> tutorialView;
    Ref<SoundManager> soundManager;
    Ref<UIManager> uiManager;
    Ref<MinimapController> minimap;
    /// Takes the minimap's place for a small picture.
    Ref<Image> logo;
    Ref<VisitorToastController> visitorToast;
    Ref<DirectTransitionController> directTransition;
    /// Raised once, at the end of the intro; emptied at each load.
    Callbacks<> OnFinishedLoadTween;

protected:
    void OnDestroy() override;

private:
    // Loading: GameManagerLoading.cpp.
    void loadStage(std::shared_ptr<StageModel> model);
    void FlyBoardPiecesIn();
    /// Adds the piece's flight to the group; one outside the window is put at once.
    void BringIn(const PieceModelPtr& piece, Tween& flights);
    void FinishIntro();
    PieceModelPtr createPiece(const PieceModelPtr& piece);

    // Dragging: GameManagerDragging.cpp.
    bool IsPlayingFinger(int finger) const;
    void onTouchDown(Vec2 position, int finger);
    void onTouchMove(Vec2 start, Vec2 position, int finger);
    void onTouchUp(Vec2 start, Vec2 position, int finger);
    void LiftPiece(const PieceModelPtr& piece, Vec2 finger);
    void MovePiece(const PieceModelPtr& piece, Vec2 finger);
    void DropPiece(const PieceModelPtr& piece, Vec2 finger);
    void CancelDrag(const PieceModelPtr& piece, Vec2 finger);
    void putPieceToBoard(const PieceModelPtr& piece);
    void backToLastOnBoard(const PieceModelPtr& piece);
    void putPieceToPicker(const PieceModelPtr& piece);
    Tween& movePieceBoardToPicker(const PieceModelPtr& piece);
    void ReleaseControl();
    void OnPutPiece(const PieceModelPtr& piece);
    void increaseMoveCount(const PieceModelPtr& piece);
    void digGem(const PieceModel& piece);

    // Hints: GameManagerHints.cpp.
    void ReturnThenPlace(Action<> callback);
    void returnToPickerPieceList(const std::vector<PieceModelPtr>& list, Action<> callback);
    void movePieceInPickerToAnswerPosition(Action<> callback);
    /// False when no piece in sight can go to its answer; the callback is then not called.
    bool moveFirstPieceInPickerToAnswerPosition(Action<> callback);
    Tween& FlyToAnswer(const PieceModelPtr& piece);

    // The clear: GameManagerClearing.cpp.
    void clearPuzzle();
    ClearParam GetClearParam() const;
    void takeReward(FloorValue& floor);
    /// Shows the artwork in its frame, with the banner whose button leads on.
    void FrameArtwork(const ClearParam& clear, Action<> onClick);
    void FinishDirectly(const ClearParam& clear);
    void GoOnDirectly(const ClearParam& clear);
    void FinishWithBanner(const ClearParam& clear);
    void FinishWithCeremony(const ClearParam& clear);

    void SetBoardClipped(bool isClipped);
    void StopHud();

    std::shared_ptr<StageModel> stage;
    bool isLoaded = false;
    bool isCleared = false;
    /// The board piece under the first finger, and whether its drag has begun.
    PieceModelPtr selectedPiece;
    bool isCalledOnDragAction = false;
};

} // namespace Kelmo
