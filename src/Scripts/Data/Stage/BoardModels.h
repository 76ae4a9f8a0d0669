#pragma once

#include "Scripts/Data/Stage/PieceModel.h"

// What the views read of the picture in play.
namespace Kelmo {

/// What the board and the picker both need.
class IViewWindowModel {
public:
    virtual ~IViewWindowModel() = default;

    /// The lower-left cell of the view window.
    virtual VectorIntVariable& ViewCoordinate() = 0;
    /// Whether the piece, put at that cell, would lie wholly inside the window.
    virtual bool IsInView(const PieceModel& piece, Vec2Int coordinate) const = 0;
    virtual BoolVariable& IsEnabledPiece() = 0;
};

class IBoardModel : public virtual IViewWindowModel {
public:
    virtual ListContainer<PieceModel>& PieceListOnBoard() = 0;
    /// In cells.
    virtual VectorIntVariable& Size() = 0;
    /// The side of the view window, in cells.
    virtual int ViewSize() const = 0;

    /// The picture's pixels, column by column.
    virtual const ListContainer<PixelModel>& BackPixelList() const = 0;
    /// Null for a cell off the picture.
    virtual std::shared_ptr<PixelModel> GetBackPixelModel(Vec2Int coordinate) const = 0;
    virtual std::string ResourcePath() const = 0;

    virtual BoolVariable& IsEnabledTopper() = 0;
    virtual BoolVariable& IsEnabledColorMode() = 0;
};

class IPickerModel : public virtual IViewWindowModel {
public:
    virtual ListContainer<PieceModel>& PieceListInPicker() = 0;
};

} // namespace Kelmo
