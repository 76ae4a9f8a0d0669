// How a game becomes the current one, is paused, resumed or dropped, and how its clear is recorded.
#include "Engine/Core/Log.h"
#include "Engine/Host/Host.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Player/PlayerFiles.h"
#include "Scripts/Data/Stage/SavedGameCheck.h"
#include "Scripts/Data/Stage/StageModel.h"

namespace Kelmo {
namespace {

using GameTable = TableContainer<PlayingStageEntity>;

// The lowest grade whose clear can set a time record is therefore 3.
constexpr int HIGHEST_UNTIMED_GRADE = 2;

/// When the empty table cannot be saved, it gets its game back.
bool TryClearCurrentGame() {
    GameTable& current = GameService::Instance().PlayingStage;
    // Taken before the table is emptied, as they are needed again if the save fails.
    const std::vector<GameTable::Row> rows(current.begin(), current.end());
    current.Clear();
    if (PlayerFiles::TrySave(current)) {
        return true;
    }
    for (const GameTable::Row& row : rows) {
        current.Add(row);
    }
    return false;
}

void ForgetPausedGame(StageEntity& progress) {
    // Only the mark in the progress is taken back; the paused table and its image stay where they
    // are.
    progress.HasSaving.SetAsBool(false);
    GameService::Instance().StageTable.Save();
}

} // namespace

StageModelPtr StageService::Create(int mapNo, int grade, int pieceCountOnBoard) {
    const auto stage = std::make_shared<StageModel>();
    // Deals the game's records only; the piece models are made later, by LoadPiece.
    stage->LoadMap(mapNo, grade, pieceCountOnBoard);
    SetCurrent(*stage);
    return stage;
}

void StageService::SetCurrent(const StageModel& stage) {
    GameTable& current = GameService::Instance().PlayingStage;
    // Emptied first, so that the table holds one game at most.
    current.Clear();
    current.Add(stage.PlayingStageEntity);
    current.Save();
}

void StageModel::SavePlaying(const Action<bool>& callback) const {
    // The paused copy is written before anything else changes, so a failure here leaves both the
    // progress and the current game as they were.
    if (!TryWritePausedGame()) {
        callback(false);
        return;
    }
    TableBase& stageTable = GameService::Instance().StageTable;
    BoolVariable& hasSaving = Map().Entity().HasSaving;
    const bool hadSaving = hasSaving.AsBool();
    hasSaving.SetAsBool(true);
    // The order matters: the current game is emptied only once the progress that points to the
    // paused copy has been saved. If that save fails, the second call is not made at all.
    const bool isPaused = PlayerFiles::TrySave(stageTable) && TryClearCurrentGame();
    if (!isPaused) {
        // Back to the former value and not simply to false, since the picture may already have had
        // a paused game.
        hasSaving.SetAsBool(hadSaving);
        stageTable.Save();
    }
    callback(isPaused);
}

bool StageModel::TryWritePausedGame() const {
    try {
        // The image goes first. A runtime error while it is drawn, encoded or written ends the
        // attempt before the paused table is touched.
        Host::Current().files->Replace(Game().SaveResourcePath(), MakePausedImage()->EncodePng());
    } catch (const std::runtime_error& error) {
        Log::Warning("[StageModel] {}", error.what());
        return false;
    }
    GameTable paused(PlayingStageEntity::GetSaveTableName(MapNo().AsInt()));
    PlayerFiles::Attach(paused);
    paused.Add(PlayingStageEntity);
    return PlayerFiles::TrySave(paused);
}

TexturePtr StageModel::MakePausedImage() const {
    const TexturePtr image = Texture::Create(Map().Size.AsVector());
    ForEachCell(image->Size(), [&](Vec2Int cell) {
        // Cells without a piece show the picture in grey, at full opacity; the pieces are drawn
        // over it afterwards.
        const float grey = Required(GetBackPixelModel(cell)).Color.AsColor().Luminance();
        image->SetPixel(cell.x, cell.y, {grey, grey, grey, 1});
    });
    // Needs the piece models, so LoadPiece must have run. Pieces are drawn where they lie, which
    // need not be at their answers.
    for (const PieceModelPtr& piece : PieceList | std::views::filter(&PieceModel::IsInBoard)) {
        for (const auto& pixel : piece->PixelList) {
            const Vec2Int cell = piece->Coordinate().AsVector() + pixel->Coordinate().AsVector();
            image->SetPixel(cell.x, cell.y, pixel->Color.AsColor());
        }
    }
    return image;
}

bool StageModel::LoadSave(int mapNo) {
    GameTable paused(PlayingStageEntity::GetSaveTableName(mapNo));
    PlayerFiles::Attach(paused);
    // The order of the tests matters: the first row may be read only once the table is known to
    // have one, and the game is taken up only after it has passed the check, so a refused one
    // leaves the model untouched.
    if (PlayerFiles::TryLoad(paused) && !paused.IsEmpty() && paused[0]->MapNo.AsInt() == mapNo &&
        IsPlayable(*paused[0])) {
        LoadMap(paused[0]);
        return true;
    }
    // A picture without progress has no mark to take back.
    if (const auto progress = GameService::Instance().FindStage(mapNo)) {
        ForgetPausedGame(*progress);
    }
    return false;
}

void StageModel::UnsaveStage() const {
    ForgetPausedGame(Map().Entity());
    ClearPlayingStage();
}

void StageModel::ClearPlayingStage() {
    GameTable& current = GameService::Instance().PlayingStage;
    current.Clear();
    current.Save();
}

void StageModel::UpdateClearGrade() const {
    StageEntity& progress = Map().Entity();
    // Read before SetClear, so that it tells of earlier clears only.
    const bool isFirstClear = progress.GradeClearList.AsInt() == 0;
    progress.SetClear(Grade().AsInt());
    progress.IsPerfectOnLastGame = Game().IsPerfect();

    const int seconds = Game().Time.AsInt();
    const int record = progress.TimeRecord.AsInt();
    // A record of 0 means that there is none yet. After a record of 90 seconds a clear in 75
    // replaces it, and one in 120 does not.
    if (Grade().AsInt() > HIGHEST_UNTIMED_GRADE && (record == 0 || seconds < record)) {
        progress.TimeRecord.SetAsInt(seconds);
    }
    RecordBestGrade();
    if (progress.HasSaving.AsBool()) {
        // A file error here is only logged, so the mark below is taken back even if the image
        // could not be removed.
        DropPausedImage();
        progress.HasSaving.SetAsBool(false);
    }
    if (isFirstClear) {
        OpenNextPicture();
    }
}

void StageModel::RecordBestGrade() const {
    StageEntity& progress = Map().Entity();
    const int grade = Grade().AsInt();
    const int best = progress.ClearGradeMax.AsInt();
    // The wings belong to the best grade: a replay of it cannot lose them, but a higher grade must earn them anew.
    if (grade > best || (grade == best && Game().IsPerfect())) {
        progress.IsPerfect.SetAsBool(Game().IsPerfect());
        progress.ClearGradeMax.SetAsInt(grade);
    }
}

void StageModel::DropPausedImage() const {
    try {
        Host::Current().files->Remove(Game().SaveResourcePath());
    } catch (const FileError& error) {
        Log::Info("[StageModel] {}", error.what());
    }
}

void StageModel::OpenNextPicture() const {
    const auto next = GameService::Instance().FindMap(Map().GetFloor()->GetNextMapNo());
    // There may be no next picture, and one that is already open must not go through its first
    // opening again.
    if (next && !next->Entity().IsOpend.AsBool()) {
        next->Entity().OpenForFirstTime();
    }
}

} // namespace Kelmo
