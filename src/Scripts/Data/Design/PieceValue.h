#pragma once

#include "Runtime/DB/Container/ListContainer.h"
#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Variable/VectorIntVariable.h"

namespace Kelmo {

/// One shape of four cells, in one orientation.
class PieceValue : public RecordContainer {
public:
    static constexpr std::string_view PIXEL_LIST = "PL", SHAPE = "SP", SHAPE_NO = "SN", NO = "NO", SIZE = "SZ",
                                      UPSIDE_DOWN_NO = "UD", REVERSE_NO = "RE", ROTATE_NO = "RO";

    PieceValue() {
        AddManagedColumns({{PIXEL_LIST, PixelList},
                           {SHAPE, Shape},
                           {SHAPE_NO, ShapeNo},
                           {NO, No},
                           {SIZE, Size},
                           {UPSIDE_DOWN_NO, UpsideDownNo},
                           {REVERSE_NO, ReverseNo},
                           {ROTATE_NO, RotateNo}});
    }

    /// The rotation that turns the topper and the shadow of the letter onto this shape's cells.
    float SpriteRotation() const { return 90 - 90 * ShapeNo.AsFloat(); }

    /// From the lower-left corner of the shape's box.
    ListContainer<VectorIntVariable> PixelList;
    /// One of the letters O, I, L, J, S, Z and T.
    StringVariable Shape;
    IntVariable ShapeNo;
    IntVariable No;
    /// Of the box, in cells.
    VectorIntVariable Size;
    // The shapes that this one becomes when flipped, mirrored, and turned a quarter clockwise.
    IntVariable UpsideDownNo;
    IntVariable ReverseNo;
    IntVariable RotateNo;
};

} // namespace Kelmo
