#pragma once

#include "Runtime/DB/ModelBinder.h"
#include "Scripts/Data/Stage/BoardModels.h"

namespace Kelmo {

/// Colours are the same when they differ by no more than rounding does.
bool IsSameColor(Color a, Color b);

/// The board, as the colour list sees it. Whatever implements it is `Referable`.
class IColorListBoard {
public:
    virtual ~IColorListBoard() = default;

    virtual IBoardModel& BoardModel() const = 0;
    /// Gives the target pixel on that cell the tile and the letter of a colour index.
    virtual void SetLetter(Vec2Int cell, int colorIndex) = 0;
};

/// Numbers the colours of the view window, rarest first, and letters the window's target pixels whenever it moves.
class ColorListManager : public Referable {
public:
    /// Call it before anything that shows letters subscribes to the view's cell.
    void Bind(IColorListBoard& board);
    /// The numbers stay as they are.
    void Unbind() { binder.ClearBinding(); }

    /// -1 for a colour that the window does not hold.
    int GetIndex(Color color) const;
    /// How many cells of the window have the colour.
    int GetColorCount(Color color) const;

private:
    struct Entry {
        Color color;
        int count = 0;
    };

    void Rebuild(const VectorIntVariable& viewCoordinate);

    std::vector<Entry> list;
    Ref<IColorListBoard> boardController;
    ModelBinder binder;
};

} // namespace Kelmo
