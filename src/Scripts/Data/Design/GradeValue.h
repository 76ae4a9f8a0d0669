#pragma once

#include "Engine/Render/Sprite.h"
#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// One grade of difficulty; 1 is the easiest.
class GradeValue : public RecordContainer {
public:
    static constexpr std::string_view GRADE = "GD", UNIT = "UT", REWARD = "RD", PIECE_COUNT_ON_BOARD = "PS",
                                      LEVEL_MARK = "MK", MARK_COUNT = "CT", HINT_PIECE = "HP", SKIP_COUNT = "SC";
    static constexpr int STAR_MARK = 0;
    static constexpr int CROWN_MARK = 1;

    GradeValue();

    SpritePtr GetMarkSprite() const;

    IntVariable Grade;
    IntVariable Unit;
    /// The gems hidden in a picture until it has been cleared at this grade.
    IntVariable Reward;
    /// How many pieces are dealt to the picker; 0 is all of them.
    IntVariable PieceCountOnBoard;
    /// `STAR_MARK` or `CROWN_MARK`.
    IntVariable LevelMark;
    IntVariable MarkCount;
    /// How many pieces the first hint of a game places.
    IntVariable HintPiece;
    /// After so many hints, the skip takes their place.
    IntVariable SkipCount;
};

} // namespace Kelmo
