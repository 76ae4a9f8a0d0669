#pragma once

#include "Runtime/DB/Variable/ForeignIntVariable.h"
#include "Scripts/Data/Design/PieceValue.h"

namespace Kelmo {

/// One piece of a cut: a shape and where it belongs.
class AnswerPieceEntity : public RecordContainer {
public:
    static constexpr std::string_view COORDINATE = "CD", PIECE_VALUE_NO = "PN";

    explicit AnswerPieceEntity(int shapeNo = 0, Vec2Int coordinate = {});

    /// Throws when the shape is unknown.
    const PieceValue& Shape() const;

    /// The cell of the lower-left corner of the shape's box.
    VectorIntVariable Coordinate;
    ForeignIntVariable<PieceValue> PieceValueNo;
};

/// A cut: pieces that cover every cell of an area exactly once. Only a square one can be turned.
class PieceGroup : public RecordContainer {
public:
    static constexpr std::string_view NO = "NO", PIECE_LIST = "PL", BOARD_SIZE = "BS";

    PieceGroup();
    /// An empty cut with the design table's next number.
    explicit PieceGroup(Vec2Int boardSize);

    /// A random cut of a board: tiled with cuts of the side `mix`, or in one when that is below 5. Throws when the
    /// design table has no cut of the size needed.
    static std::shared_ptr<PieceGroup> GetPieceGroup(Vec2Int size, int mix);

    /// A copy, mirrored, flipped and turned at random.
    std::shared_ptr<PieceGroup> TransformRandom() const;
    /// A copy, mirrored left to right, then flipped top to bottom, then turned clockwise, as asked.
    std::shared_ptr<PieceGroup> Transform(bool isReversed, bool isUpsideDown, int quarterTurns) const;
    void CopyPieceTo(PieceGroup& target, Vec2Int offset) const;

    IntVariable No;
    ListContainer<AnswerPieceEntity> PieceList;
    VectorIntVariable BoardSize;

private:
    static std::shared_ptr<PieceGroup> getSmallGroup(Vec2Int size);
};

} // namespace Kelmo
