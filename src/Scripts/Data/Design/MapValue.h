#pragma once

#include "Engine/Render/Sprite.h"
#include "Runtime/DB/Container/ListContainer.h"
#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Variable/EnumVariable.h"
#include "Runtime/DB/Variable/VectorIntVariable.h"
#include "Scripts/Data/Kinds.h"

namespace Kelmo {

class FloorValue;
class GradeValue;
class StageEntity;

/// The side of one art unit in the museum, in screen units.
inline constexpr float ART_UNIT_SIZE = 109;

/// One picture.
class MapValue : public RecordContainer {
public:
    static constexpr std::string_view ORDER = "OD", NO = "NO", FILE_NAME = "FN", SIZE = "SZ", MIX = "MX",
                                      LIST_VIEW_SIZE = "VS", OPEN_CONDITION_TYPE = "OT", OPEN_CONDITION_COUNT = "OC",
                                      LEVEL = "LV", COMPLETE_REWARD_COUNT = "CC";

    MapValue();
    /// A blank picture for the editor, with the table's next number.
    explicit MapValue(Vec2Int size);

    /// The player's progress; made, without being saved, when there is none.
    StageEntity& Entity() const;
    /// The same without making it: null when there is none.
    std::shared_ptr<StageEntity> GetStageEntity() const;
    bool IsCleared() const;

    /// Throws when the picture hangs on no floor.
    std::shared_ptr<FloorValue> GetFloor() const;
    /// These two give null for a grade that the grade table lacks.
    std::shared_ptr<GradeValue> GetGradeValue(int gradeIndex) const;
    static std::shared_ptr<GradeValue> GetGradeValueByGrade(int grade);

    std::string ResourcePath() const { return "MapImages/" + FileName.AsString(); }
    SpritePtr GetSprite() const { return Sprite::Load(ResourcePath()); }

    IntVariable Order;
    IntVariable No;
    StringVariable FileName;
    /// In cells.
    VectorIntVariable Size;
    /// The side of the view window, and of the cuts that tile the board.
    IntVariable Mix;
    /// The size of the artwork in the museum, in art units.
    VectorIntVariable ListViewSize{1, 1};
    EnumVariable<GoodsType> OpenConditionType;
    IntVariable OpenConditionCount;
    /// The grades on offer, in button order. A place in this list is a grade index.
    ListContainer<IntVariable> GradeList;
    /// The gold for clearing every grade.
    IntVariable CompleteRewardCount;
};

} // namespace Kelmo
