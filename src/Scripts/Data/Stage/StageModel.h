#pragma once

#include "Engine/Render/Texture.h"
#include "Scripts/Data/Design/GradeValue.h"
#include "Scripts/Data/Player/PlayingStageEntity.h"
#include "Scripts/Data/Stage/BoardModels.h"

namespace Kelmo {

/// The picture in play. A blank model is given a game by `LoadMap` or `LoadSave`; the play screen then calls
/// `LoadPiece` and `LoadGem`, once. What needs a game throws while there is none.
class StageModel final : public Referable, public IBoardModel, public IPickerModel {
public:
    /// Cuts the picture and deals so many pieces; all of them for 0 or less. Nothing is saved.
    void LoadMap(int mapNo, int grade, int pieceCountOnBoard);
    /// Takes up a saved game.
    void LoadMap(std::shared_ptr<Kelmo::PlayingStageEntity> playingStage);
    /// Takes up the picture's paused game. One that is missing, damaged or unplayable is dropped for good: the result
    /// is then false, and the model stays blank.
    [[nodiscard]] bool LoadSave(int mapNo);
    /// For the editor, which has set the record and the picture: an all-white picture.
    void LoadBlink();
    /// Makes the pieces, each in the colours under its answer. One that was saved in mid-air goes to the picker.
    void LoadPiece(const Kelmo::PlayingStageEntity& entity);
    /// Hides the gems yet to be earned under the answers of the pieces in the picker.
    void LoadGem();

    /// Every piece put so far took one move.
    bool IsPerfectOnPlying() const { return MoveCount().AsInt() == PutPieceCount(); }
    void SetPerfectForced() const { MoveCount().SetAsInt(PutPieceCount()); }

    /// Pauses the game into a table and an image of its own, and empties the current game. When any write fails it
    /// calls back with false, and the game is still the current one.
    void SavePlaying(const Action<bool>& callback) const;
    /// Drops the current game and the picture's paused one.
    void UnsaveStage() const;
    static void ClearPlayingStage();
    /// Records the clear in the picture's progress, and after its first opens the next picture. The caller saves.
    void UpdateClearGrade() const;

    IntVariable& MapNo() const { return Game().MapNo; }
    IntVariable& Grade() const { return Game().Grade; }
    IntVariable& MoveCount() const { return Game().MoveCount; }
    bool IsBigMap() const { return std::max(Map().Size.X(), Map().Size.Y()) > WINDOW_SIDE; }
    /// Each hint of a game places one piece more than the last.
    int CountOfHintPiece() const { return Required(GradeValue).HintPiece.AsInt() + CountOfUsingHint; }
    std::string ToString() const;

    ListContainer<PieceModel>& PieceListOnBoard() override { return pieceListOnBoard; }
    ListContainer<PieceModel>& PieceListInPicker() override { return pieceListInPicker; }
    VectorIntVariable& Size() override { return Map().Size; }
    const ListContainer<PixelModel>& BackPixelList() const override { return backPixelList; }
    std::shared_ptr<PixelModel> GetBackPixelModel(Vec2Int coordinate) const override;
    std::string ResourcePath() const override { return Map().ResourcePath(); }
    int ViewSize() const override { return Map().Mix.AsInt(); }
    VectorIntVariable& ViewCoordinate() override { return Game().ViewCoordinate; }
    bool IsInView(const PieceModel& piece, Vec2Int coordinate) const override;
    BoolVariable& IsEnabledPiece() override { return isEnabledPiece; }
    BoolVariable& IsEnabledTopper() override { return isEnabledTopper; }
    BoolVariable& IsEnabledColorMode() override { return isEnabledColorMode; }

    std::shared_ptr<Kelmo::PlayingStageEntity> PlayingStageEntity;
    std::shared_ptr<Kelmo::MapValue> MapValue;
    std::shared_ptr<Kelmo::GradeValue> GradeValue;
    /// Every piece, in the order of the record.
    ListContainer<PieceModel> PieceList;

    /// A piece is lifted or flying.
    BoolVariable IsControlBlock;
    int CountOfUsingHint = 0;
    IntVariable LeftPieceForHint;

private:
    Kelmo::PlayingStageEntity& Game() const { return Required(PlayingStageEntity); }
    Kelmo::MapValue& Map() const { return Required(MapValue); }

    void LayBackPixels(Vec2Int size, const std::function<Color(Vec2Int)>& colorAt);
    void Paint(PieceModel& piece) const;
    std::vector<PixelValue*> GemCandidates() const;
    int PutPieceCount() const;

    // In StageSaving.cpp.
    TexturePtr MakePausedImage() const;
    bool TryWritePausedGame() const;
    void RecordBestGrade() const;
    void DropPausedImage() const;
    void OpenNextPicture() const;

    ListContainer<PixelModel> backPixelList;
    CellGrid<std::shared_ptr<PixelModel>> backPixelsByCell;
    ListContainer<PieceModel> pieceListOnBoard;
    ListContainer<PieceModel> pieceListInPicker;
    BoolVariable isEnabledPiece{true};
    BoolVariable isEnabledTopper;
    BoolVariable isEnabledColorMode;
};

/// What screens hand to each other as their parameter.
using StageModelPtr = std::shared_ptr<StageModel>;

namespace StageService {

/// A new game, saved at once as the current one.
StageModelPtr Create(int mapNo, int grade, int pieceCountOnBoard);
/// Saves the model's game as the current one, in place of any other.
void SetCurrent(const StageModel& stage);

} // namespace StageService
} // namespace Kelmo
