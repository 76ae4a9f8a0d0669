#pragma once

#include "Scripts/Data/Design/MapValue.h"
#include "Scripts/UI/Museum/FrameController.h"

namespace Kelmo {

/// A picture in the frame of a grade. Its rectangle is the picture's; the frame lies around it. It may be copied.
class ArtworkController : public Component {
public:
    static constexpr float ART_UNIT_SIZE = Kelmo::ART_UNIT_SIZE;
    static constexpr int BEST_GRADE = -1;

    SceneObject& RectTransform() const { return Object(); }
    Vec2 SizeIncludeFrame() const { return Object().Size() + 2 * frame->BorderSize; }

    /// Shows the paused game if there is one, else the picture, which is grey until it is cleared.
    /// A unit size of -1 is the usual one.
    void SetImage(const MapValue& map, int grade = BEST_GRADE, float unitSize = -1);
    void SetImageOnly(const MapValue& map) const;
    void SetGrade(int grade);
    void SetGray(bool isGray) const { artImage->material = isGray ? Material::Grey : Material::None; }
    void SetActive(bool isActive) const { Object().SetActive(isActive); }
    void SetFrameScale(Vec2 scale) const { frame->Object().SetLocalScale(scale); }

    /// A short pop.
    Tween& PlayScaleUpTween();
    Tween& PlayFrameScaleTween(Vec2 from, Vec2 to, float time);
    Tween& PlayArtScaleTween(Vec2 from, Vec2 to, float time);
    Tween& PlayArtAlphaTween(float from, float to, float time);
    /// The brightness of picture and frame: 0 is black.
    Tween& PlayOneColorTween(float from, float to, float time);

    Ref<Image> artImage;

private:
    void ReplaceFrame(int grade);

    Ref<FrameController> frame;
    int frameGrade = 0;
};

} // namespace Kelmo
