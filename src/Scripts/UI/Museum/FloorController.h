#pragma once

#include "Runtime/TableView/TableView.h"
#include "Scripts/UI/Museum/CuratorController.h"
#include "Scripts/UI/Museum/EventBanner.h"
#include "Scripts/UI/Museum/FloorCrowd.h"
#include "Scripts/UI/Museum/FloorLock.h"
#include "Scripts/UI/Museum/StageCellController.h"

namespace Kelmo {

class FloorValue;
class StageController;

/// One floor of the museum, on a recycled row of its table. The table binds the pictures itself.
class FloorController : public Component {
public:
    static SpritePtr WallPaperOfRow(int rowIndex);

    // Wired to the row's events.
    void OnCreate(TableRow& row);
    void OnRemove(TableRow& row);

    /// The row grows to fill the screen, which pushes the floors below out of sight.
    Tween& PlayExpandHeightTween(float time);
    Tween& PlayResetHeightTween(float time);

    void RemoveAllVisitor() { crowd->RemoveAllVisitor(); }

    /// The curator unveils the focused picture before `grade` + 2 visitors; in the long form it first flies into its
    /// frame. `openCallback` runs as the curtain begins to open. Both may be skipped.
    Tween& PlayNewArtCongration(int grade, Action<> openCallback);
    Tween& PlayNewArtCongrationShort(int grade, Action<> openCallback);
    /// The visitors leave, the curator unrolls the wallpaper, and new visitors come.
    Tween& PlayFloorCompleteTween();

    Ref<TableView> tableView;
    Ref<StageController> stageController;
    Ref<SceneObject> canvas;
    /// The scenery. It keeps the floor's own height while the row is expanded.
    Ref<SceneObject> rectTrasnform;
    Ref<Text> floorNumberText;
    Ref<Text> titleText;
    Ref<SceneObject> titleBack;
    /// Pivoted at its left, from where it unrolls.
    Ref<Image> wallPaper;
    /// Furnishes the wall on either side of a picture that hangs alone.
    Ref<SceneObject> hallDecor;
    Ref<FloorLock> lock;
    Ref<EventBanner> banner;
    Ref<CuratorController> curator;
    Ref<FloorCrowd> crowd;

private:
    void setup();
    void setupEnvironment();
    void SetWallPaper(bool isHung);
    void SetTitle();
    float ListHeight() const;
    Tween& PlayHeightTween(float height, float time);

    Tween& UnveilTween(Action<> openCallback);
    Tween& PlayThenGather(Tween& ceremony);
    Tween& CuratorWalk(float fromWorldX, float toWorldX);
    /// In the world: where the curator is out of sight, and the focused picture's left post.
    float WingX() const;
    float PostX() const;
    Tween& UnrollWallPaperTween();

    Ref<TableRow> tableRow;
    std::shared_ptr<FloorValue> floorValue;
    TweenTracker heightTracker;
};

} // namespace Kelmo
