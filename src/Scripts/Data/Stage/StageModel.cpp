/*
 * Builds the state of a picture in play from its game record. Loading a map finds the design
 * records and lays one back pixel per cell; the pieces are then painted from those pixels, and the
 * gems are hidden in them, so both steps need the map first. A new game also gets its pieces cut
 * and dealt here, whereas a saved one brings them along. Changes to pieces and gem counts go into
 * the shared record.
 */
#include "Scripts/Data/Stage/StageModel.h"

#include "Engine/Core/Log.h"
#include "Runtime/Extensions/ZefUtilExtensions.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/Deal.h"

namespace Kelmo {

void StageModel::LoadMap(int mapNo, int grade, int pieceCountOnBoard) {
    const auto game = std::make_shared<Kelmo::PlayingStageEntity>();
    game->MapNo.SetAsInt(mapNo);
    game->Grade.SetAsInt(grade);
    // Comes before the cutting, since Size and ViewSize read the map record that this call finds.
    // The game's piece list is still empty here and is filled below through the same shared
    // pointer.
    LoadMap(game);

    Log::Info("start Load Piece Group");
    const auto cut = PieceGroup::GetPieceGroup(Size().AsVector(), ViewSize());
    Log::Info("Load Piece Group : {}", cut->No.AsInt());
    for (const auto& answer : cut->PieceList) {
        game->PieceList.Emplace(*answer);
    }
    DealPieces(*game, pieceCountOnBoard, ViewSize());
    game->SetPerfectCount();
}

void StageModel::LoadMap(std::shared_ptr<Kelmo::PlayingStageEntity> playingStage) {
    // Has to be set first: MapNo and Grade below read from this game.
    PlayingStageEntity = std::move(playingStage);
    MapValue = GameService::Instance().FindMap(MapNo().AsInt());
    GradeValue = GameService::Instance().FindGrade(Grade().AsInt());

    const TexturePtr picture = Texture::Load(ResourcePath());
    if (!picture) {
        throw std::runtime_error("There is no picture " + ResourcePath());
    }
    LayBackPixels(picture->Size(), [&](Vec2Int cell) { return picture->GetPixel(cell.x, cell.y); });
}

void StageModel::LoadBlink() {
    LayBackPixels(Size().AsVector(), [](Vec2Int) { return Colors::WHITE; });
}

void StageModel::LayBackPixels(Vec2Int size, const std::function<Color(Vec2Int)>& colorAt) {
    backPixelList.Clear();
    backPixelsByCell = CellGrid<std::shared_ptr<PixelModel>>(size);
    // List and grid share the same pixel objects, so a change made through one is seen through the
    // other.
    ForEachCell(size, [&](Vec2Int cell) { backPixelsByCell[cell] = backPixelList.Emplace(cell, colorAt(cell)); });
}

void StageModel::LoadPiece(const Kelmo::PlayingStageEntity& entity) {
    for (const auto& saved : entity.PieceList) {
        // Each piece is held twice, in the list of all pieces and in the one for the place where
        // it is now.
        const PieceModelPtr piece = PieceList.Emplace(saved);
        if (piece->Place().AsEnum() == PlaceOfPiece::Sky) {
            Log::Info("SKY?????");
            piece->Place().SetAsEnum(PlaceOfPiece::Picker);
        }
        Paint(*piece);
        (piece->IsInBoard() ? pieceListOnBoard : pieceListInPicker).Add(piece);
    }
}

void StageModel::Paint(PieceModel& piece) const {
    for (const auto& pixel : piece.PixelList) {
        // The colours come from the answer and not from where the piece lies, so a misplaced piece
        // keeps its own colours. A pixel with no picture under it stays white.
        if (const auto under =
                GetBackPixelModel(piece.AnswerCoordinate().AsVector() + pixel->Coordinate().AsVector())) {
            pixel->Color.SetAsColor(under->Color.AsColor());
        }
    }
}

void StageModel::LoadGem() {
    Kelmo::PlayingStageEntity& game = Game();
    // Both counts at 0 mean that no reward has been set yet. A resumed game with 5 in total and 2
    // earned skips this and hides the other 3.
    if (game.EarnedGem.AsInt() == 0 && game.TotalGem.AsInt() == 0) {
        const bool wasCleared = Map().Entity().IsClearedGrade(Grade().AsInt());
        game.TotalGem.SetAsInt(wasCleared ? 0 : Required(GradeValue).Reward.AsInt());
    }
    // Widened first, because the difference of two ints from a saved game may not fit an int.
    int64_t leftCount = int64_t{game.TotalGem.AsInt()} - game.EarnedGem.AsInt();
    std::vector<PixelValue*> candidates = GemCandidates();
    if (leftCount <= 0 || candidates.empty()) {
        return;
    }
    for (PixelValue* cell : ZefUtilExtensions::Shuffle(candidates)) {
        cell->IsInGem.SetAsBool(true);
        // With 5 gems and 3 cells the loop runs out at 2, and these are added to the earned ones
        // below.
        if (--leftCount == 0) {
            return;
        }
    }
    // The gems that have found no cell count as earned.
    game.EarnedGem.AddInt(static_cast<int>(leftCount));
}

std::vector<PixelValue*> StageModel::GemCandidates() const {
    std::vector<PixelValue*> candidates;
    for (const auto& piece : Game().PieceList) {
        if (piece->Place.AsEnum() == PlaceOfPiece::Picker) {
            for (const Vec2Int cell : piece->AnswerCells()) {
                // Points into a back pixel, so it is valid only until the back pixels are laid
                // again.
                candidates.push_back(&Required(GetBackPixelModel(cell)).Value);
            }
        }
    }
    return candidates;
}

int StageModel::PutPieceCount() const {
    // Pieces dealt onto the board are locked and cost no move, so they are left out.
    const auto isPut = [](const PieceModelPtr& piece) { return !piece->IsLock().AsBool(); };
    return static_cast<int>(std::ranges::count_if(pieceListOnBoard, isPut));
}

std::shared_ptr<PixelModel> StageModel::GetBackPixelModel(Vec2Int coordinate) const {
    return backPixelsByCell.Find(coordinate);
}

bool StageModel::IsInView(const PieceModel& piece, Vec2Int coordinate) const {
    // In a view of 12 a piece 3 cells wide fits at 0 to 9 cells from the view's left edge.
    return IsBoxInside(coordinate - Game().ViewCoordinate.AsVector(), piece.Size(), Vec2Int{ViewSize()});
}

std::string StageModel::ToString() const {
    return fmt::format("StageModel(MapNo:{})", MapNo().AsInt());
}

} // namespace Kelmo
