#pragma once

#include "Engine/UI/Image.h"

namespace Kelmo::Sorvid::Developer {

/// A figure that can be made to dance. Its hands hang down from their pivots, its heads rest at x 0 and the whole of
/// it at y 0.
class IDeveloper {
public:
    virtual ~IDeveloper() = default;

    virtual const std::vector<Ref<Image>>& Head() const = 0;
    virtual Image& RightHand() const = 0;
    virtual Image& LeftHand() const = 0;
    virtual SceneObject& All() const = 0;
};

/// What the two developers have in common. Their dances end with them.
class DeveloperFigure : public Component, public IDeveloper {
public:
    const std::vector<Ref<Image>>& Head() const override { return head; }
    Image& RightHand() const override { return *rightHand; }
    Image& LeftHand() const override { return *leftHand; }
    SceneObject& All() const override { return Object(); }
    Image& Body() const { return *body; }

    Ref<Image> leftHand;
    Ref<Image> rightHand;
    Ref<Image> body;
    std::vector<Ref<Image>> head;

protected:
    void OnDestroy() override;
};

class WenpakController : public DeveloperFigure {};
class MarletController : public DeveloperFigure {};

} // namespace Kelmo::Sorvid::Developer
