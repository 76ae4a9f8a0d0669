#pragma once

#include "Engine/Core/Callbacks.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/DB/ModelBinder.h"
#include "Scripts/Data/Stage/ColorListManager.h"
#include "Scripts/Game/Controllers/PixelController.h"

#include <memory>
#include <vector>

namespace Kelmo {

class BackPixelController;
class PreviewPieceController;
class SoundManager;
class Tween;

/// The board: it lays out a picture's targets, decides where a piece may lie, and tells when the picture is complete.
/// Its object holds the whole picture, with the origin at the lower left, and moves behind a window that is centred on
/// the origin of its parent.
class BoardController : public Component, public IColorListBoard {
public:
    static constexpr Vec2 NormalBoardSize() { return PixelController::SIZE * float{WINDOW_SIDE}; }
    /// Truncates toward zero.
    static Vec2Int GetCoordinateAt(Vec2 position) { return Vec2Int(position / PixelController::SIZE); }
    /// The cell's lower-left corner.
    static Vec2 GetPositionAt(Vec2Int cell) { return Vec2(cell) * PixelController::SIZE; }

    void Bind(std::shared_ptr<IBoardModel> picture);
    /// Gives the views of the targets and of the pieces on the board back to their pools. The model stays as it is.
    void ClearBoard();

    SceneObject& RectTransform() const { return Object(); }
    /// Throws before the first `Bind`.
    IBoardModel& BoardModel() const override;
    /// In cells.
    Vec2Int Size() const;

    // Pieces and their rules: BoardControllerRules.cpp.
    /// Also on a scaled board. Truncates as `GetCoordinateAt` does.
    Vec2Int GetCellUnder(Vec2 worldPosition) const;
    PieceModelPtr GetPieceAt(Vec2 worldPosition) const;
    int PieceCount() const;
    /// From the list; its view stays.
    void RemovePiece(const PieceModelPtr& piece);

    /// Within the picture and on no other piece, whatever the window shows.
    bool IsPossibleToPutPiece(const PieceModel& piece, Vec2Int cell) const;
    /// On the cell under its view.
    bool IsPossibleToPutPiece(const PieceModel& piece) const;
    /// Finds a dropped piece a cell, and moves its view there: its answer when that is near, else the cell under it or
    /// one of that cell's neighbours.
    bool IsPossibleToPutWithAssist(const PieceModel& piece) const;
    /// On the cell under its view.
    void PutPiece(const PieceModelPtr& piece, bool callOnPutPiece);
    /// Flies a lifted piece back to its cell. That is no put: neither `OnPutPiece` nor `OnComplete` is raised.
    void BackToLastCoordinate(const PieceModelPtr& piece, Action<> callback);

    /// Marks the pixels that differ from their targets, and reports the piece once if there is any.
    bool CheckWrongPixel(const PieceModelPtr& piece);
    bool CheckWrongPixel(const PieceModelPtr& piece, Vec2Int cell,
                         const Callbacks<const PieceModelPtr&>& callback) const;
    /// Of the pieces wholly in the window: those with a wrong pixel, and those that are not on their answer.
    std::vector<PieceModelPtr> GetWrongColorPieceListInView() const;
    std::vector<PieceModelPtr> GetWrongAnswerPieceListInView() const;

    // The landing outline.
    void SetPreview(const PieceModel& piece);
    void SetPreviewPosition(const PieceModel& piece);
    void SetEnabledPreview(bool isEnabled);

    // The window and the targets.
    bool IsEnabledTouchPoint(Vec2 worldPosition) const { return enabledTouchLayer->ContainsWorldPoint(worldPosition); }
    void SetMaskBackPixel(bool isInBoard);
    void SetEnabledMask(bool isEnabled) { mask->SetEnabled(isEnabled); }
    void SetColoredBackPixel(float alpha);
    void SetGrayScaleBackPixel(float alpha);
    /// Null for a cell off the picture.
    BackPixelController* GetBackPixel(Vec2Int cell) const;
    void SetLetter(Vec2Int cell, int colorIndex) override;

    // Animations: BoardControllerTweens.cpp.
    /// Sweeps the window across a big picture and back.
    Tween& PlayColorTween(bool isOnColorMode);
    /// Turns the finished board into the picture itself, fitted into the window.
    void PlayBackgroundToArtTween(Action<> callback);

    /// The window.
    Ref<SceneObject> enabledTouchLayer;
    /// Shows the picture at the clear.
    Ref<SpriteRenderer> background;
    Ref<SoundManager> soundManager;
    Ref<PreviewPieceController> preview;
    Ref<SpriteMask> mask;

    Callbacks<const PieceModelPtr&> OnPutPiece;
    /// The board is full, and right or wrong.
    Callbacks<> OnComplete;
    Callbacks<> OnFail;
    Callbacks<const PieceModelPtr&> OnWrongPiece;

private:
    void LayBackPixels();
    void BindSwitches();
    void ApplyTopperSwitch(IVariableReadOnly& isOn);
    void ApplyPieceSwitch(IVariableReadOnly& isOn);
    void ApplyColorSwitch(IVariableReadOnly& isOn);
    void Pan(const VectorIntVariable& viewCell);

    bool IsWrongAt(const PixelModel& pixel, Vec2Int pieceCell) const;
    bool HasWrongPixel(const PieceModel& piece) const;
    bool IsAllPieceOnBoard() const;
    bool isComplete() const;
    void LineUp(const PieceModel& piece) const;
    /// Makes a piece whose view is on its cell one of the board's.
    void Settle(const PieceModelPtr& piece);

    void RevealArt(Action<> callback);
    void FitIntoWindow();

    std::shared_ptr<IBoardModel> model;
    /// In the order of the model's targets.
    std::vector<Ref<BackPixelController>> backPixelControllerList;
    CellGrid<Ref<BackPixelController>> backPixelsByCell;
    ModelBinder binder;
};

} // namespace Kelmo
