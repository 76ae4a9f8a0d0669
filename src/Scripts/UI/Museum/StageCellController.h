#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/TableView/TableCell.h"
#include "Scripts/UI/Museum/ArtworkController.h"

namespace Kelmo {

class StageEntity;

/// A picture on a museum wall, with its marks and light, or with a rope before it until it is cleared.
class StageCellController : public Component, public ITableCellWithBinder {
public:
    void Bind(const RecordPtr& data, std::string_view msg = {}) override;
    void Unbind(const RecordPtr& data, std::string_view msg) override;
    /// Shows the picture as it is now.
    void Reload();

    ArtworkController& Artwork() const { return *artwork; }

    void SetActiveCurtain(bool isActive) const { curtain->SetActive(isActive); }
    /// These wait for `Play`, or for their group; but closing in no time is done at once.
    Tween& OpenCurtainTween(float time);
    Tween& CloseCurtainTween(float time);

    Ref<ArtworkController> artwork;
    /// As large as the framed artwork: what hangs around the picture is anchored to it.
    Ref<SceneObject> mount;
    /// As wide as the framed artwork: what stands before the picture is anchored to it.
    Ref<SceneObject> wall;
    Ref<SceneObject> light;
    /// Holds the marks, the wings, the time and the medal.
    Ref<SceneObject> GradeLeyer;
    std::vector<Ref<Image>> Starts;
    std::vector<Ref<SceneObject>> wings;
    Ref<SceneObject> timePlate;
    Ref<Text> timeText;
    Ref<SceneObject> completeMedal;
    Ref<SceneObject> LockBarLeft;
    Ref<SceneObject> LockBarRight;
    Ref<SceneObject> LockRope;
    /// Holds both halves of the curtain and its rope.
    Ref<SceneObject> curtain;
    Ref<SceneObject> leftCurtain;
    Ref<SceneObject> rightCurtain;
    Ref<SceneObject> curtainRope;

    /// The picture that is bound, if any.
    std::shared_ptr<Kelmo::MapValue> MapValue;

private:
    void ShowProgress(const StageEntity& progress) const;
    /// `width` is 1 when they are closed.
    void ShowCurtains(float width) const;
    Tween& DrawCurtainsTween(float fromWidth, float toWidth, float time);
};

} // namespace Kelmo
