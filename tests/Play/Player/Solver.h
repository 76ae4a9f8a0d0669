#pragma once

#include "Play/Player/Player.h"
#include "Scripts/Game/GameManager.h"

namespace Kelmo {

/// The player's hands on the play screen.
class Solver {
public:
    Solver(Player& player, Driver& driver) : player(player), driver(driver) {}

    /// Runs until a piece can be lifted, past tutorial steps and ads. False when the picture is cleared.
    bool GetReady();
    /// Puts one more piece on its answer. False when there was none left.
    bool PlaceOne();

    /// A piece of the picker that a finger can reach, moving the view when the picker is empty.
    PieceModelPtr ReachablePiece();
    /// Drags a piece, from the picker or from the board, until it hangs over a cell, and lets go.
    void DragToCell(const PieceModel& piece, Vec2Int cell);
    void DragToPicker(const PieceModel& piece);
    /// Where a finger would take hold of a piece that may be moved, chosen by any number. None off the play screen.
    static std::optional<Vec2> AnyGrip(size_t choice);

private:
    static GameManager& Game();
    static bool IsInTutorial();
    /// Where on the screen a finger would take hold of the piece, if it can.
    static std::optional<Vec2> GripOf(const PieceModel& piece);

    void ReturnWrongPieces();
    void BringIntoView(const PieceModel& piece, Vec2Int cell);
    void Carry(const PieceModel& piece, Vec2 target);

    Player& player;
    Driver& driver;
};

} // namespace Kelmo
