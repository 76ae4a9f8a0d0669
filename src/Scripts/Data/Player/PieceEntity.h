#pragma once

#include "Runtime/DB/Variable/EnumVariable.h"
#include "Scripts/Data/Design/PieceGroup.h"
#include "Scripts/Data/Kinds.h"

namespace Kelmo {

/// One cell of a piece, counted from the corner of its box, or of the picture.
class PixelValue : public RecordContainer {
public:
    static constexpr std::string_view COORDINATE = "CD";

    explicit PixelValue(Vec2Int cell = {}) : Coordinate(cell) {
        AddManagedColumns({{COORDINATE, Coordinate}, {"IG", IsInGem}});
    }

    VectorIntVariable Coordinate;
    /// Only cells of the picture hold gems.
    BoolVariable IsInGem;
};

/// One piece of a saved game. Its cells on the board are those of the lower-left corner of its box.
class PieceEntity : public RecordContainer {
public:
    static constexpr std::string_view ANSWER_COORDINATE = "AD", PIECE_VALUE_NO = "PN", PIXEL_LIST = "PL",
                                      COORDINATE = "CD", IS_LOCK = "IL", PLACE = "PE";

    PieceEntity();
    /// It starts in the picker.
    explicit PieceEntity(const AnswerPieceEntity& answer);

    /// The pixel that belongs on that cell of the board; null when the piece has none.
    std::shared_ptr<PixelValue> GetPixelOnAnswer(int x, int y) const;

    /// The board cells that the piece covers with its corner on `corner`.
    auto CellsAt(Vec2Int corner) const {
        return PixelList |
               std::views::transform([corner](const auto& pixel) { return corner + pixel->Coordinate.AsVector(); });
    }
    auto AnswerCells() const { return CellsAt(AnswerCoordinate.AsVector()); }

    VectorIntVariable AnswerCoordinate;
    ForeignIntVariable<PieceValue> PieceValueNo;
    ListContainer<PixelValue> PixelList;
    VectorIntVariable Coordinate;
    /// It was laid at its answer by the deal, and cannot be lifted.
    BoolVariable IsLock;
    EnumVariable<PlaceOfPiece> Place{PlaceOfPiece::Picker};
};

} // namespace Kelmo
