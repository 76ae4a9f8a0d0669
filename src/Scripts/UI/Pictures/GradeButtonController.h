#pragma once

#include "Engine/UI/Text.h"
#include "Scripts/UI/Museum/ArtworkController.h"

namespace Kelmo {

/// One grade of a picture to choose: the frame and the marks that it earns, and its gems or a tick.
class GradeButtonController : public Component {
public:
    /// Shows the button; a click calls `action` with the grade index.
    void Setup(MapValue& value, int gradeIndex, Action<int> action);
    void OnClicked() const { choose(); }

    void SetLocked(bool isLocked) const;
    void SetLabelAlpha(float alpha) const;
    /// The gems that are still to be won; none is a tick.
    void SetCheckBox(int count) const;
    Vec2 CompleteIconWorldPosition() const { return checkBox->Object().WorldPosition(); }

    std::vector<Ref<Image>> marks;
    Ref<Image> background;
    Ref<Text> levelText;
    Ref<Image> checkBox;
    Ref<Text> checkCount;
    Ref<SceneObject> lockIcon;
    Ref<ArtworkController> artwork;
    Ref<SceneObject> artworkLayer;
    /// Beside other grades, and as the only one.
    float usualWidth = 0;
    float soleWidth = 0;

private:
    void ShowArtwork(MapValue& value, int grade) const;

    Action<> choose;
};

} // namespace Kelmo
