#pragma once

#include "Runtime/DB/Variable/ForeignIntVariable.h"
#include "Scripts/Data/Design/MapValue.h"
#include "Scripts/Data/Player/FloorEntity.h"

namespace Kelmo {

/// One floor of the museum.
class FloorValue : public RecordContainer {
public:
    static constexpr std::string_view ORDER = "OD", NO = "NO", NAME = "FN", TITLE = "TT", MAP_NO_LIST = "MN",
                                      OPEN_CONDITION_TYPE = "OT", OPEN_CONDITION_COUNT = "OC",
                                      DIRECT_OPEN_CONDITION_TYPE = "DT", DIRECT_OPEN_CONDITION_COUNT = "DC",
                                      HEIGHT = "HT", ONE_LEVEL_PICE_COUNT = "OL";

    FloorValue();

    /// The floor's saved state; made, without being saved, when there is none.
    FloorEntity& Entity() const;
    bool HasEntity() const { return No.Record() != nullptr; }
    bool NeedSetWallPaper() const { return Entity().IsCompleted.AsBool(); }
    /// Opens the floor and its first picture. Only the floor is saved.
    void OpenLocked() const;

    /// The picture at that place in `Maps`; null when its number is unknown.
    std::shared_ptr<MapValue> GetCachedMapValue(int index) const;
    /// Every picture is cleared.
    bool IsCompleted() const { return NextUnclearedIndex() < 0; }
    // The next three give -1 for none.
    /// The first picture that is not cleared.
    int GetNextMapNo() const;
    int GetMapIndex(int mapNo) const;
    /// The first picture that is not open, or whose opening has yet to be shown.
    int NextMapIndexToOpenLocked() const;

    /// Completing the floor earns a VIP ticket in place of a normal one.
    bool IsVIPGachaTicketReward() const;

    IntVariable Order;
    ForeignIntVariable<FloorEntity> No;
    StringVariable Name;
    StringVariable Title;
    /// Picture numbers, in the order in which they hang.
    ListContainer<IntVariable> Maps;
    /// The progress that opens the floor.
    EnumVariable<GoodsType> AutoOpenType;
    IntVariable AutoOpenCount;
    /// The price that opens it at once.
    EnumVariable<GoodsType> BuyOpenType;
    IntVariable BuyOpenCount;
    /// In art units.
    IntVariable Height;
    /// The pieces dealt while the game has one difficulty only.
    IntVariable PieceCountOnBoard{-1};

    // The events that the museum has yet to play. They are not saved.
    bool IsNeedReleaseAnimation = false;
    bool IsNeedCompleteAnimation = false;

private:
    int NextUnclearedIndex() const;
    int FindIndex(bool (*test)(const StageEntity&)) const;
};

} // namespace Kelmo
