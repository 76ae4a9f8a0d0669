/*
 * Decides whether a saved game can be taken up, by looking for the first thing wrong with it. The
 * picture and grade come first, then the view, then piece after piece, as the later checks need
 * the picture's size. Two layouts of the board are filled along the way, one with the answers and
 * one with the pieces as they lie now. A fault is a text for the log, and no text means that the
 * game is playable.
 */
#include "Scripts/Data/Stage/SavedGameCheck.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/Cells.h"

namespace Kelmo {
namespace {

using Fault = std::optional<std::string_view>;

/// Pieces laid on a board, none off it and none over another.
class Layout {
public:
    explicit Layout(Vec2Int boardSize) : size(boardSize), owners(boardSize), freeCount(size.x * size.y) {}

    bool TryLay(const PieceEntity& piece, const PieceValue& shape, Vec2Int corner) {
        // This has to come before the cells are marked, because the grid throws for a cell off the
        // board. It measures the shape and not the piece's own cells, so the two must have been
        // compared already.
        if (!IsBoxInside(corner, shape.Size.AsVector(), size)) {
            return false;
        }
        freeCount -= piece.PixelList.Count();
        // Each cell is claimed and its former owner looked at in one step, so a cell listed twice
        // within one piece fails too. A failure leaves the layout partly marked; the callers give
        // up on it at once.
        return std::ranges::none_of(piece.CellsAt(corner),
                                    [&](Vec2Int cell) { return std::exchange(owners[cell], &piece) != nullptr; });
    }

    // Counting is enough because no cell is taken twice: on a 12 by 12 board the pieces add up to
    // 144 only when they cover every cell.
    bool IsFull() const { return freeCount == 0; }

private:
    Vec2Int size;
    CellGrid<const PieceEntity*> owners;
    int freeCount;
};

std::vector<Vec2Int> SortedCells(auto&& cells) {
    std::vector<Vec2Int> sorted(cells.begin(), cells.end());
    std::ranges::sort(sorted, [](Vec2Int a, Vec2Int b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    return sorted;
}

// Sorted copies, not ranges::is_permutation: this standard library lets that read a projected value after its
// lifetime when the projection returns by value, as both of these do.
bool HasCellsOf(const PieceEntity& piece, const PieceValue& shape) {
    // Sorting makes the order of the cells irrelevant, while a missing, extra or doubled cell
    // still makes the lists differ.
    return SortedCells(piece.CellsAt({0, 0})) ==
           SortedCells(shape.PixelList | std::views::transform(&VectorIntVariable::AsVector));
}

Fault FindPlaceFault(const PieceEntity& piece, const PieceValue& shape, Layout& board) {
    switch (piece.Place.AsEnum()) {
    case PlaceOfPiece::Picker:
    // Off the board a piece takes up no cells, so its coordinate and lock are not looked at.
    case PlaceOfPiece::Sky: return std::nullopt;
    case PlaceOfPiece::Board:
        if (!board.TryLay(piece, shape, piece.Coordinate.AsVector())) {
            return "a piece lies off the board or over another";
        }
        if (piece.IsLock.AsBool() && piece.Coordinate.AsVector() != piece.AnswerCoordinate.AsVector()) {
            return "a piece is locked away from its answer";
        }
        return std::nullopt;
    }
    // Reached when the stored number matches none of the places above.
    return "a piece is in an unknown place";
}

Fault FindPieceFault(const PlayingStageEntity& game, Vec2Int boardSize) {
    // The answers must fill their board completely, while the pieces as they lie now may leave
    // gaps, so only the first layout is asked whether it is full.
    Layout answers(boardSize);
    Layout board(boardSize);
    for (const auto& piece : game.PieceList) {
        const auto shape = GameService::Instance().FindShape(piece->PieceValueNo.AsInt());
        if (!shape || !HasCellsOf(*piece, *shape)) {
            return "a piece has an unknown shape";
        }
        if (!answers.TryLay(*piece, *shape, piece->AnswerCoordinate.AsVector())) {
            return "an answer lies off the board or over another";
        }
        if (const Fault fault = FindPlaceFault(*piece, *shape, board)) {
            return fault;
        }
    }
    return answers.IsFull() ? Fault{} : "the answers do not cover the board";
}

Fault FindFault(const PlayingStageEntity& game) {
    const std::shared_ptr<MapValue> map = game.MapNo.Record();
    if (!map) {
        return "the picture is unknown";
    }
    if (!GameService::Instance().FindGrade(game.Grade.AsInt())) {
        return "the grade is unknown";
    }
    const Vec2Int size = map->Size.AsVector();
    // The view shrinks to a picture smaller than itself. With a view of 12, a side of 30 allows
    // corners from 0 to 18, and a side of 8 allows only 0.
    if (!IsBoxInside(game.ViewCoordinate.AsVector(), glm::min(size, map->Mix.AsInt()), size)) {
        return "the view lies off the board";
    }
    return FindPieceFault(game, size);
}

} // namespace

bool IsPlayable(const PlayingStageEntity& game) {
    const Fault fault = FindFault(game);
    if (fault) {
        Log::Warning("[GameService] The saved game of picture {} cannot be played: {}", game.MapNo.AsInt(), *fault);
    }
    return !fault;
}

} // namespace Kelmo
