#pragma once

#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "Scripts/Data/Stage/PieceModel.h"

namespace Kelmo {

class StageModel;
class TouchNotifier;

/// A big picture at one texel to the cell, in colour where pieces lie, with a frame around the board's window.
/// A touch on it moves the window. The image is fitted into the minimap's own rectangle.
class MinimapController : public Component {
public:
    void SetStage(std::shared_ptr<StageModel> picture);
    void Unbind();
    bool IsEnabledTouchPoint(Vec2 worldPosition) const;

    Ref<Image> minimapImage;
    /// The window's frame, pinned to the image's lower-left corner. A touch stands for the upper-right corner of its
    /// unscaled size: with a scale of 2, for its middle.
    Ref<SceneObject> previewRect;
    Ref<TouchNotifier> touchNotifier;

protected:
    void Awake() override;

private:
    /// The side of a texel on the screen.
    float CellSize() const;
    void FitImage();
    void Paint(const PieceModelPtr& piece);
    void GreyOut(const PieceModelPtr& piece);
    void MoveViewFrame();
    void MoveViewTo(Vec2 worldPosition);

    std::shared_ptr<StageModel> stage;
    TexturePtr texture;
};

} // namespace Kelmo
