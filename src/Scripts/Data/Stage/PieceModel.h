#pragma once

#include "Scripts/Data/Stage/Cells.h"
#include "Scripts/Data/Stage/PixelModel.h"

namespace Kelmo {

class BackPieceController;
class PieceController;

/// One piece during play. Its place, cell and lock are those of its entity, so a change goes straight into the game
/// that is saved. Its pixels start white.
class PieceModel : public RecordContainer {
public:
    PieceModel() : PieceModel(std::make_shared<PieceEntity>()) {}
    explicit PieceModel(const AnswerPieceEntity& answer) : PieceModel(std::make_shared<PieceEntity>(answer)) {}
    explicit PieceModel(std::shared_ptr<PieceEntity> entity);

    VectorIntVariable& Coordinate() const { return Entity->Coordinate; }
    VectorIntVariable& AnswerCoordinate() const { return Entity->AnswerCoordinate; }
    BoolVariable& IsLock() const { return Entity->IsLock; }
    EnumVariable<PlaceOfPiece>& Place() const { return Entity->Place; }
    bool IsInBoard() const { return Place().AsEnum() == PlaceOfPiece::Board; }

    /// The shape; a blank piece has none, and throws.
    const PieceValue& Value() const;
    Vec2Int Size() const { return Value().Size.AsVector(); }

    /// The cell nearest to a position on the board. Cell 0 also takes the whole cell before it.
    static Vec2Int CoordinateAt(Vec2 localPosition);
    /// The cell nearest to where the view is.
    Vec2Int CoordinateByCurrentPosition() const;
    Vec2 PositionByLastCoordinate() const { return Vec2(Coordinate().AsVector()) * float{CELL_SIZE}; }
    void LineUpCoordinate() const { Coordinate().SetAsVector(CoordinateByCurrentPosition()); }

    /// Null unless the piece lies on the board and covers that cell.
    std::shared_ptr<PixelModel> GetPixelOnBoard(int x, int y) const;
    /// Whether `piece`, put at that cell, would cover a cell that this one covers on the board.
    bool IsOverlapPiece(const PieceModel& piece, Vec2Int pieceCoordinate) const;
    void SetWrongAllPixel(bool isWrong) const;

    const std::shared_ptr<PieceEntity> Entity;
    ListContainer<PixelModel> PixelList;
    /// Where it was lifted from.
    EnumVariable<PlaceOfPiece> FromPlace;
    Ref<PieceController> Controller;
};

using PieceModelPtr = std::shared_ptr<PieceModel>;

/// The outline that a lifted piece leaves in the picker, in the colours that the piece had then.
class BackPieceModel {
public:
    explicit BackPieceModel(const PieceModel& piece);

    const PieceValue& Value;
    ListContainer<PixelModel> PixelList;
    Ref<BackPieceController> Controller;
};

} // namespace Kelmo
