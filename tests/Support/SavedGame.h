/*
 * Nests records three deep, a game holding pieces and pieces holding pixels, with each field
 * registered under a short column name in its record's constructor. Deal fills the lists with
 * predictable values.
 */
#pragma once

#include "Runtime/DB/Container/ListContainer.h"
#include "Runtime/DB/Container/TableContainer.h"
#include "Runtime/DB/Variable/ColorVariable.h"
#include "Runtime/DB/Variable/EnumVariable.h"
#include "Runtime/DB/Variable/VectorIntVariable.h"

/// Records shaped like a saved game, with every kind of variable among them, for trying out the library by itself.
namespace Kelmo::Samples {

enum class Place { Board, Picker, Sky };
constexpr auto EnumNames(Place) {
    return NameTable("Board", "Picker", "Sky");
}

struct Pixel : RecordContainer {
    Pixel() { AddManagedColumns({{"CD", cell}, {"IG", hasGem}}); }

    VectorIntVariable cell;
    BoolVariable hasGem;
};

struct Piece : RecordContainer {
    Piece() {
        AddManagedColumns(
            {{"AD", answer}, {"PN", shape}, {"PL", pixels}, {"CD", cell}, {"IL", isLocked}, {"PE", place}});
    }

    VectorIntVariable answer;
    IntVariable shape;
    ListContainer<Pixel> pixels;
    VectorIntVariable cell;
    BoolVariable isLocked;
    EnumVariable<Place> place;
};

struct SavedGame : RecordContainer {
    SavedGame() { AddManagedColumns({{"NM", name}, {"PL", pieces}, {"MC", moves}, {"TM", time}, {"BG", background}}); }

    /// Covers a board with square pieces.
    void Deal(int side) {
        // A piece covers four cells, so `side` must be even for them to fit: 4 gives 4 pieces, 0
        // gives none.
        for (int index = 0; index < side * side / 4; ++index) {
            const auto piece = pieces.Emplace();
            // Goes through the two by two blocks row by row. With side 4, indices 0 to 3 give (0,
            // 0), (2, 0), (0, 2) and (2, 2). The division must round down before the last
            // doubling, or index 1 would land in row 1.
            piece->answer.SetAsVector({2 * index % side, 2 * index / side * 2});
            piece->cell.SetAsVector(piece->answer.AsVector());
            piece->shape.SetAsInt(index % side);
            // These are offsets within the piece, the same for each one, and not cells of the
            // board.
            for (const Vec2Int cell : {Vec2Int{0, 0}, Vec2Int{1, 0}, Vec2Int{0, 1}, Vec2Int{1, 1}}) {
                piece->pixels.Emplace()->cell.SetAsVector(cell);
            }
        }
    }

    StringVariable name;
    ListContainer<Piece> pieces;
    EncryptedIntVariable moves;
    FloatVariable time;
    ColorVariable background;
};

} // namespace Kelmo::Samples
