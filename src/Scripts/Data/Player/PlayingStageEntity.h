#pragma once

#include "Engine/Core/Required.h"
#include "Engine/Host/IFileSystem.h"
#include "Scripts/Data/Design/MapValue.h"
#include "Scripts/Data/Player/PieceEntity.h"

namespace Kelmo {

/// One game of a picture, as it is saved: the game in progress, or a paused one.
class PlayingStageEntity : public RecordContainer {
public:
    PlayingStageEntity();

    // Where a picture's paused game and its image are kept.
    static std::string GetSaveTableName(int mapNo);
    static Path GetSavingResourcePath(int mapNo);
    Path SaveResourcePath() const { return GetSavingResourcePath(MapNo.AsInt()); }

    VectorIntVariable& Size() const { return Required(MapNo.Record()).Size; }
    std::string ResourcePath() const { return Required(MapNo.Record()).ResourcePath(); }

    /// Of a finished game: every dealt piece took one move.
    bool IsPerfect() const { return MoveCount.AsInt() == PickerCount.AsInt(); }
    /// Takes the pieces now in the picker for those that were dealt.
    void SetPerfectCount();

    /// Sets the mark from which play time counts.
    void StartTimeCheck();
    /// Adds the time since the mark, a minute at most, and moves the mark.
    void UpdateTime();
    /// The time with what the next mark would add.
    int GetCurrentTime() const;

    ForeignIntVariable<MapValue> MapNo;
    ListContainer<PieceEntity> PieceList;
    IntVariable Grade;
    IntVariable MoveCount;
    IntVariable PickerCount;
    /// The lower-left cell of the view window.
    VectorIntVariable ViewCoordinate;
    /// In seconds.
    IntVariable Time;
    IntVariable EarnedGem;
    IntVariable TotalGem;

private:
    int64_t StartTime = 0;
};

} // namespace Kelmo
