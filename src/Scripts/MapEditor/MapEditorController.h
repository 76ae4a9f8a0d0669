#pragma once

#include "Runtime/Extensions/ListValueSelector.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/MapEditor/ColorPickerController.h"
#include "Scripts/MapEditor/EditorScreen.h"

#include <map>

namespace Kelmo {

/// Paints pictures cell by cell. It works on copies, which last as long as its scene, and saves them as PNG files in
/// the data folder; the game's own pictures never change.
class MapEditorController : public EditorScreen {
public:
    /// Takes the new pictures out of the map table again: they have no image and no floor.
    void Deinitialize() override;

    void OnClickedNextMap();
    void OnClickedPrevMap();
    void OnClickedNewMap() { AskForSize(); }
    void OnClickedSaveMap() const;

    Ref<ColorPickerController> colorPicker;

protected:
    void Awake() override;

private:
    using MapPtr = std::shared_ptr<MapValue>;

    int RowCount() const override { return GameService::Instance().MapTable.Count(); }
    void SelectFirstRow() override { MapSelector.SelectFirst(); }
    void AddRow(Vec2Int size) override;
    void loadMap(const MapPtr& map);

    void OnTouchDown(Vec2 point, int finger) override;
    void OnTouchMove(Vec2 start, Vec2 point, int finger) override;
    void OnTouchUp(Vec2 start, Vec2 point, int finger) override;
    void Paint(Vec2 point) const;
    void ShowTrueColor(Vec2Int cell) const;

    ListValueSelector<MapPtr> MapSelector{GameService::Instance().MapTable};
    StageModelPtr CurrentStage;
    /// Every picture that has been shown, as it was left.
    std::map<MapPtr, StageModelPtr> drafts;
    std::vector<MapPtr> newMaps;
    /// Where each finger that is down has painted last.
    std::map<int, Vec2> brushes;
};

} // namespace Kelmo
