/*
 * Lets pictures be painted cell by cell and saved as PNG files below the data folder. A change of
 * the selector leads to loadMap, which puts the picture's draft on the board; touches then paint
 * into that draft, and saving encodes it. Drafts are kept per picture, so unsaved strokes survive
 * a switch to another one. Added pictures sit in the game's table only until Deinitialize.
 */
#include "Scripts/MapEditor/MapEditorController.h"

#include "Engine/Host/Host.h"
#include "Engine/Scene/AppInfo.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Scripts/Game/Controllers/BackPixelController.h"
#include "Scripts/MapEditor/EditorBoard.h"
#include "Scripts/UI/Popups/ConfirmPopup.h"

namespace Kelmo {
namespace {

/// A stroke is painted in steps of so many world units, well below the smallest cell.
constexpr float BRUSH_STEP = 4;

/// Below the data folder, as below the assets.
std::string SavedName(const MapValue& map) {
    return map.ResourcePath() + ".png";
}

Path SavedFile(const MapValue& map) {
    return AppInfo::Current().dataFolder / SavedName(map);
}

StageModelPtr MakeDraft(const MapValue& map) {
    const StageModelPtr draft = EditorBoard::MakeBlankStage(map.Size.AsVector());
    // Without a picture to load, the draft simply stays white.
    if (const TexturePtr picture = Texture::Load(map.ResourcePath())) {
        // Copies only the cells that both sizes share: a picture of 16 by 24 on a map of 20 by 20
        // gives 16 by 20, and the rest stays white.
        ForEachCell(glm::min(picture->Size(), map.Size.AsVector()), [&](Vec2Int cell) {
            draft->GetBackPixelModel(cell)->Color.SetAsColor(picture->GetPixel(cell.x, cell.y));
        });
    }
    return draft;
}

TexturePtr ImageOf(StageModel& draft) {
    const TexturePtr image = Texture::Create(draft.Size().AsVector());
    for (const auto& pixel : draft.BackPixelList()) {
        image->SetPixel(pixel->Coordinate().X(), pixel->Coordinate().Y(), pixel->Color.AsColor());
    }
    return image;
}

/// Numbers a new picture's name past those of the table and of the files that were saved before.
void GiveUnusedName(MapValue& map) {
    const auto& table = GameService::Instance().MapTable;
    int number = 0;
    // Both places are checked because a saved file outlives its row, which leaves the table with
    // the editor; a name taken from the table alone could overwrite that file.
    do {
        map.FileName.SetAsString(fmt::format("new_picture_{}", ++number));
    } while (std::ranges::count(table, map.ResourcePath(), &MapValue::ResourcePath) > 0 ||
             Host::Current().files->Exists(SavedFile(map)));
}

} // namespace

void MapEditorController::Awake() {
    MapSelector.OnChangedValueActions.Add({this, &MapEditorController::loadMap});
}

void MapEditorController::Deinitialize() {
    // The exchange leaves the list empty, so a second call finds nothing to remove.
    for (const MapPtr& map : std::exchange(newMaps, {})) {
        GameService::Instance().MapTable.Remove(map);
    }
    EditorScreen::Deinitialize();
}

void MapEditorController::OnClickedNextMap() {
    if (MapSelector.HasNext()) {
        MapSelector.SelectNext();
    }
}

void MapEditorController::OnClickedPrevMap() {
    if (MapSelector.HasPrev()) {
        MapSelector.SelectPrev();
    }
}

void MapEditorController::OnClickedSaveMap() const {
    if (!CurrentStage) {
        return;
    }
    const MapValue& map = *MapSelector.Current();
    try {
        // An error thrown while encoding or writing ends in a popup, and the draft stays as it is
        // for another try.
        Host::Current().files->Replace(SavedFile(map), ImageOf(*CurrentStage)->EncodePng());
    } catch (const std::runtime_error& error) {
        Log::Warning("[MapEditor] {}", error.what());
        ConfirmPopup::Show(TranslateManager::GetText("editor_save_failed"));
        return;
    }
    Log::Info("[MapEditor] Saved {}", SavedFile(map).string());
    ConfirmPopup::Show(TranslateManager::Format("editor_picture_saved", SavedName(map)));
}

void MapEditorController::AddRow(Vec2Int size) {
    // Also kept in newMaps, which tells Deinitialize what to take out of the table again.
    const MapPtr map = newMaps.emplace_back(std::make_shared<MapValue>(size));
    // Named before it joins the table, or the search would count the new row itself.
    GiveUnusedName(*map);
    GameService::Instance().MapTable.Add(map);
    MapSelector.SelectLast();
}

void MapEditorController::loadMap(const MapPtr& map) {
    // A reference into the collection: the first visit inserts an empty entry, and the assignment
    // below fills that same entry.
    StageModelPtr& draft = drafts[map];
    if (!draft) {
        draft = MakeDraft(*map);
    }
    CurrentStage = draft;
    // A finger still down from the previous picture loses its brush, so it cannot go on painting
    // here until it touches again.
    brushes.clear();
    EditorBoard::Load(*board, CurrentStage);
    // Comes after Load, which binds the board to the new draft whose colours are read here.
    ForEachCell(board->Size(), [this](Vec2Int cell) { ShowTrueColor(cell); });
    captionText->SetText(fmt::format("{} · {} X {}", map->FileName.AsString(), map->Size.X(), map->Size.Y()));
    ShowPlace(GameService::Instance().MapTable.IndexOf(map));
}

void MapEditorController::OnTouchDown(Vec2 point, int finger) {
    if (CurrentStage) {
        // Each finger has its own last point, so several strokes can run at once without being
        // joined.
        brushes[finger] = point;
        Paint(point);
    }
}

void MapEditorController::OnTouchMove(Vec2 /*start*/, Vec2 point, int finger) {
    const auto brush = brushes.find(finger);
    if (brush == brushes.end()) {
        return;
    }
    const Vec2 from = std::exchange(brush->second, point);
    // A move of 10 units gives 3 steps, painted at one third, two thirds and the end. The start
    // was painted before. A finger that has not moved gives 0 steps, which also keeps the division
    // below from meeting zero.
    const int steps = static_cast<int>(std::ceil(glm::distance(from, point) / BRUSH_STEP));
    for (int step = 1; step <= steps; ++step) {
        Paint(glm::mix(from, point, static_cast<float>(step) / static_cast<float>(steps)));
    }
}

void MapEditorController::OnTouchUp(Vec2 start, Vec2 point, int finger) {
    // A cancelled touch does not paint its last stretch, but it still gives up its brush. What it
    // painted before stays.
    if (!touchNotifier->WasCanceled(finger)) {
        OnTouchMove(start, point, finger);
    }
    brushes.erase(finger);
}

void MapEditorController::Paint(Vec2 point) const {
    // The brush moves on even when nothing is painted, so a stroke may leave the board and come
    // back.
    if (!IsCurrent() || !board->IsEnabledTouchPoint(point)) {
        return;
    }
    const Vec2Int cell = board->GetCellUnder(point);
    if (const auto pixel = CurrentStage->GetBackPixelModel(cell)) {
        // The draft takes the colour first, and the board then shows it.
        pixel->Color.SetAsColor(colorPicker->Color());
        ShowTrueColor(cell);
    }
}

/// By itself a target is only a faint hint of its colour.
void MapEditorController::ShowTrueColor(Vec2Int cell) const {
    const BackPixelController& target = *board->GetBackPixel(cell);
    target.sprite->color = target.Color();
}

} // namespace Kelmo
