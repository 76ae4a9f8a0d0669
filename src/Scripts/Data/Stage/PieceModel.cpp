/*
 * Ties a piece's saved record to what is shown of it during play, and answers which cells it
 * covers. Pixels keep their offsets from the piece's corner, so moving a piece changes one
 * coordinate and no pixel.
 */
#include "Scripts/Data/Stage/PieceModel.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Data/GameService.h"

namespace Kelmo {

PieceModel::PieceModel(std::shared_ptr<PieceEntity> entity) : Entity(std::move(entity)) {
    for (const auto& pixel : Required(Entity).PixelList) {
        PixelList.Emplace(pixel->Coordinate.AsVector(), Colors::WHITE);
    }
}

const PieceValue& PieceModel::Value() const {
    return Required(GameService::Instance().FindShape(Entity->PieceValueNo.AsInt()));
}

Vec2Int PieceModel::CoordinateAt(Vec2 localPosition) {
    // Half a cell is added before truncating: 77 gives (77 + 26) / 52 = 1.98, so cell 1, and 78
    // gives cell 2.
    const Vec2 cells = (localPosition + CELL_SIZE / 2.0f) / float{CELL_SIZE};
    return {TruncateToInt(cells.x), TruncateToInt(cells.y)};
}

Vec2Int PieceModel::CoordinateByCurrentPosition() const {
    return CoordinateAt(Controller.As<Component>()->Object().LocalPosition());
}

std::shared_ptr<PixelModel> PieceModel::GetPixelOnBoard(int x, int y) const {
    if (!IsInBoard()) {
        return nullptr;
    }
    // Back to an offset within the piece: board cell (7, 5) of a piece at (6, 3) is its pixel (1,
    // 2).
    const Vec2Int offset = Vec2Int{x, y} - Coordinate().AsVector();
    return PixelList.Find([&](const PixelModel& pixel) { return pixel.Coordinate().AsVector() == offset; });
}

bool PieceModel::IsOverlapPiece(const PieceModel& piece, Vec2Int pieceCoordinate) const {
    // A piece that is not on the board has no pixel to find here, so it overlaps nothing.
    return std::ranges::any_of(piece.Entity->CellsAt(pieceCoordinate),
                               [this](Vec2Int cell) { return GetPixelOnBoard(cell.x, cell.y) != nullptr; });
}

void PieceModel::SetWrongAllPixel(bool isWrong) const {
    for (const auto& pixel : PixelList) {
        pixel->IsWrong.SetAsBool(isWrong);
    }
}

BackPieceModel::BackPieceModel(const PieceModel& piece) : Value(piece.Value()) {
    for (const auto& pixel : piece.PixelList) {
        PixelList.Emplace(pixel->Coordinate().AsVector(), pixel->Color.AsColor());
    }
}

} // namespace Kelmo
