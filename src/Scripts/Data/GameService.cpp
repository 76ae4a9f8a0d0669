/*
 * Loads the game's tables, starts the services around them and keeps the progress counters. The
 * load comes first, then SetupOnSplash, then Setup. The counters are sums over the progress rows,
 * made afresh by UpdateMarkCount, and Setup subscribes to the count of cleared pictures so that
 * reaching ten sends an event.
 */
#include "Scripts/Data/GameService.h"

#include "Engine/Core/Settings.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/Camera/CameraScaler.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/DB/Storage/AES256.h"
#include "Runtime/DB/Storage/ResourceStorage.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/Player/PlayerFiles.h"
#include "Scripts/Data/Services/FloorService.h"
#include "Scripts/Data/Services/GameAds.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/Data/Stage/SavedGameCheck.h"

namespace Kelmo {
namespace {

constexpr int LOAD_RETRIES = 3;
constexpr int REPORTED_CLEAR_COUNT = 10;
constexpr float BANNER_DECISION_SECONDS = 0.5f;

} // namespace

GameService::GameService() = default;
GameService::~GameService() = default;

Task<Result> GameService::LoadTablesAsync() {
    // The temporary loader lives until the awaited load has ended, because both belong to one
    // expression. Storing the task first and awaiting it later would destroy the loader too early.
    const Result result = co_await getTableLoader().LoadAsync(LOAD_RETRIES);
    // Judged only after a full success, as the saved game refers to rows of the map and piece
    // tables.
    if (result.IsSuccess() && !PlayingStage.IsEmpty() && !IsPlayable(*PlayingStage[0])) {
        PlayingStage.Clear();
    }
    co_return result;
}

TableLoader GameService::getTableLoader() {
    TableLoader loader;
    const auto addDesignTable = [&](TableBase& table, std::string path) {
        loader.AddTable(table, ResourceStorage::GetInstance(), ResourceStorageParameter{std::move(path)});
    };
    loader.AddTable(goods.GetTableLoadData());
    addDesignTable(PieceTable, "Data/PieceValue.xml");
    addDesignTable(MapTable, "Data/MapValue.xml");
    addDesignTable(FloorTable, "Data/FloorValue.xml");
    loader.AddTable(PrefsService::Instance().GetLoadData());
    loader.AddTable(PlayerFiles::LoadData(FloorEntity));
    addDesignTable(GradeTable, "Data/GradeValue.xml");
    loader.AddTable(PlayerFiles::LoadData(VisitorEntity));
    addDesignTable(VisitorTable, "Data/VisitorValue.xml");
    loader.AddTable(PlayerFiles::LoadData(StageTable));
    addDesignTable(PieceGroupTable, "Data/PieceGroup.xml");
    loader.AddTable(PlayerFiles::LoadData(CustomPieceGroupTable));
    // This test passes even on failure: an unreadable current game costs the player that game, but
    // does not fail the whole load.
    loader.AddTable(PlayerFiles::LoadData(PlayingStage, [](const Result& result) {
        if (!result.IsSuccess()) {
            Instance().PlayingStage.Clear();
        }
        return true;
    }));
    return loader;
}

void GameService::SetupOnSplash() {
    AES256::SetKey(Settings::Current().String("transfer.key"));
    GameAds::Wire();
}

void GameService::Setup() {
    FloorService::SetStageOpenCondition();
    FloorService::CheckStageThatNeedOpen();
    CleardLevelCount.Subscribe({this, &GameService::ReportTenthClear});
    // At once, because the home screen focuses a resumed game's picture before the banner is decided.
    focusScrollDistance = 0;
    ZefTween::Delay(BANNER_DECISION_SECONDS).SubscribeComplete({this, &GameService::ReleaseBannerRoom});
    GameAds::Start();
}

void GameService::ReportTenthClear() const {
    // Tested for equality, so that later clears, with counts of 11 and up, send nothing.
    if (CleardLevelCount.AsInt() == REPORTED_CLEAR_COUNT) {
        Analytics::Event("clearedLevel10", {{"session", TableService::SessionCount()}});
    }
}

void GameService::ReleaseBannerRoom() {
    if (const Ref<CameraScaler> scaler = CameraScaler::Instance()) {
        scaler->SetManageFullSizeOffset({0, 0});
    }
}

void GameService::UpdateMarkCount() {
    int stars = 0;
    int crowns = 0;
    int wings = 0;
    int walkers = 0;
    int cleared = 0;
    for (const auto& progress : StageTable) {
        // Counted before the check below, so a perfect mark adds its wing even if the row does not
        // count as cleared.
        wings += progress->IsPerfect.AsInt();
        if (!progress->IsCleared()) {
            continue;
        }
        ++cleared;
        // A cleared row without a grade row still counts as cleared, but adds no marks or walkers.
        if (const auto grade = progress->GetGradeValue()) {
            const int mark = grade->LevelMark.AsInt();
            stars += mark == GradeValue::STAR_MARK ? grade->MarkCount.AsInt() : 0;
            crowns += mark == GradeValue::CROWN_MARK ? grade->MarkCount.AsInt() : 0;
            // The grade number is itself the number of walkers: a row of grade 4 with two star
            // marks adds 2 stars, no crowns and 4 walkers.
            walkers += grade->Grade.AsInt();
        }
    }
    // Written once, after the loop, so that subscribers are not told of partial sums.
    StarCount.SetAsInt(stars);
    CrownCount.SetAsInt(crowns);
    VisitorCount.SetAsInt(walkers);
    CleardLevelCount.SetAsInt(cleared);
    WingCount.SetAsInt(wings);
}

std::shared_ptr<StageEntity> GameService::GetLastClearStage() const {
    return StageTable.IsEmpty() ? nullptr : StageTable[StageTable.Count() - 1];
}

} // namespace Kelmo
