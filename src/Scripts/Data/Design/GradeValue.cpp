/*
 * Reads a grade of difficulty from its table columns and finds the picture for its mark.
 */
#include "Scripts/Data/Design/GradeValue.h"

#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {

GradeValue::GradeValue() {
    AddManagedColumns({{GRADE, Grade},
                       {UNIT, Unit},
                       {REWARD, Reward},
                       {PIECE_COUNT_ON_BOARD, PieceCountOnBoard},
                       {LEVEL_MARK, LevelMark},
                       {MARK_COUNT, MarkCount},
                       {HINT_PIECE, HintPiece},
                       {SKIP_COUNT, SkipCount}});
}

SpritePtr GradeValue::GetMarkSprite() const {
    // The mark is the place in the list of sprites: 0 for the star, 1 for the crown. Any number
    // without a sprite throws, a negative one too, as the cast makes it huge.
    return ResourceManager::Instance().LevelMark.at(static_cast<size_t>(LevelMark.AsInt()));
}

} // namespace Kelmo
