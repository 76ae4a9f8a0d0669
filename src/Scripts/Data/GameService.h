#pragma once

#include "Runtime/Ads/AdsManager.h"
#include "Scripts/Data/Constant.h"
#include "Scripts/Data/Design/FloorValue.h"
#include "Scripts/Data/Design/GradeValue.h"
#include "Scripts/Data/NumberIndex.h"
#include "Scripts/Data/Player/PlayingStageEntity.h"
#include "Scripts/Data/Player/StageEntity.h"
#include "Scripts/Data/Player/VisitorEntity.h"
#include "Scripts/Data/Services/GoodsService.h"
#include "Scripts/Data/Stage/ColorListManager.h"

namespace Kelmo {

/// The one owner of the game's data. It can be used once the table service has loaded. Design tables are only read; a
/// player table is saved by whoever changes it.
class GameService : public SingletonBase<GameService> {
public:
    static Kelmo::Constant& Constant() { return Instance().constant; }
    static GoodsService& Goods() { return Instance().goods; }
    static Kelmo::AdsManager& AdsManager() { return Kelmo::AdsManager::Instance(); }

    // Not inline: every file that asks for the instance would compile all the tables again.
    GameService();
    ~GameService() override;

    void Initialize() override {}

    /// Fails when a table is still unreadable after four tries. A current game that is damaged or cannot be played is
    /// dropped instead.
    Task<Result> LoadTablesAsync();
    /// Once, when the tables and the tuning values have arrived: sets the transfer key and wires the ads.
    void SetupOnSplash();
    /// When the home screen opens: opens the pictures that are due, and starts the ads.
    void Setup();
    /// Counts the progress again, and writes each counter whether or not it has changed.
    void UpdateMarkCount();

    // These give the first row with the number, or null.
    std::shared_ptr<MapValue> FindMap(int mapNo) const { return maps.Find(mapNo); }
    std::shared_ptr<GradeValue> FindGrade(int grade) const { return grades.Find(grade); }
    std::shared_ptr<PieceValue> FindShape(int shapeNo) const { return shapes.Find(shapeNo); }
    std::shared_ptr<StageEntity> FindStage(int mapNo) const { return stages.Find(mapNo); }
    std::shared_ptr<Kelmo::VisitorEntity> FindCollectedVisitor(int visitorNo) const { return visitors.Find(visitorNo); }

    /// The progress row that was added last; null when there is none.
    std::shared_ptr<StageEntity> GetLastClearStage() const;

    // The design tables.
    TableContainer<PieceValue> PieceTable{"PieceValue"};
    TableContainer<MapValue> MapTable{"Map"};
    TableContainer<FloorValue> FloorTable{"FloorValue"};
    TableContainer<PieceGroup> PieceGroupTable{"PieceGroup"};
    TableContainer<GradeValue> GradeTable{"Level"};
    TableContainer<VisitorValue> VisitorTable{"VisitorValue"};

    // The player's tables.
    TableContainer<StageEntity> StageTable{"StageIdentity"};
    /// The game in progress: one row or none.
    TableContainer<PlayingStageEntity> PlayingStage{"SavingPlayingStage"};
    TableContainer<Kelmo::VisitorEntity> VisitorEntity{"VisitorEntity"};
    TableContainer<Kelmo::FloorEntity> FloorEntity{"FloorEntity"};
    /// The cuts made in the editor. The game never deals them.
    TableContainer<PieceGroup> CustomPieceGroupTable{"CustomPieceGroup"};

    // The progress counters. Of each picture, only the best grade counts.
    IntVariable StarCount;
    IntVariable CrownCount;
    IntVariable WingCount;
    /// How many figures walk in the museum.
    IntVariable VisitorCount;
    IntVariable CleardLevelCount;

    Kelmo::ColorListManager ColorListManager;
    /// The room that the museum keeps for a banner below a focused floor. `Setup` gives it back, as none is shown.
    float focusScrollDistance = 50;

private:
    TableLoader getTableLoader();
    void ReportTenthClear() const;
    void ReleaseBannerRoom();

    GoodsService goods;
    Kelmo::Constant constant;

    NumberIndex<MapValue, &MapValue::No> maps{MapTable};
    NumberIndex<GradeValue, &GradeValue::Grade> grades{GradeTable};
    NumberIndex<PieceValue, &PieceValue::No> shapes{PieceTable};
    NumberIndex<StageEntity, &StageEntity::MapNo> stages{StageTable};
    NumberIndex<Kelmo::VisitorEntity, &Kelmo::VisitorEntity::VisitorNo> visitors{VisitorEntity};
};

} // namespace Kelmo
