#pragma once

#include "Scripts/Game/Controllers/PooledView.h"

namespace Kelmo {

class BackPieceModel;

/// A piece's cells drawn as targets: the place in the picker that it left, or will come back to.
class BackPieceController : public PooledView<BackPieceController> {
public:
    static BackPieceController& Create(std::shared_ptr<BackPieceModel> outline);

    Vec2 Size() const { return Object().Size(); }

    void ReadyPulling() override;

private:
    void bind(std::shared_ptr<BackPieceModel> outline);

    std::shared_ptr<BackPieceModel> model;
};

} // namespace Kelmo
