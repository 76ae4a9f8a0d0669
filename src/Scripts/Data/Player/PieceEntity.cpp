/*
 * Turns a piece of a cut into a piece of a saved game and finds its pixels by board cell. The
 * shape's cells are copied into the piece's own list, so a pixel can change without touching the
 * design table.
 */
#include "Scripts/Data/Player/PieceEntity.h"

#include "Scripts/Data/GameService.h"

namespace Kelmo {

PieceEntity::PieceEntity() : PieceValueNo(GameService::Instance().PieceTable, PieceValue::NO) {
    AddManagedColumns({{ANSWER_COORDINATE, AnswerCoordinate},
                       {PIECE_VALUE_NO, PieceValueNo},
                       {PIXEL_LIST, PixelList},
                       {COORDINATE, Coordinate},
                       {IS_LOCK, IsLock},
                       {PLACE, Place}});
}

PieceEntity::PieceEntity(const AnswerPieceEntity& answer) : PieceEntity() {
    PieceValueNo.SetAsInt(answer.PieceValueNo.AsInt());
    AnswerCoordinate.SetAsVector(answer.Coordinate.AsVector());
    for (const auto& cell : answer.Shape().PixelList) {
        PixelList.Emplace(cell->AsVector());
    }
}

std::shared_ptr<PixelValue> PieceEntity::GetPixelOnAnswer(int x, int y) const {
    // With the answer corner on (3, 2), board cell (4, 2) is looked up as pixel (1, 0).
    const Vec2Int offset = Vec2Int{x, y} - AnswerCoordinate.AsVector();
    return PixelList.Find([&](const PixelValue& pixel) { return pixel.Coordinate.AsVector() == offset; });
}

} // namespace Kelmo
