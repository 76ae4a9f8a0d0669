#pragma once

#include "Engine/UI/Layout/Layout.h"

namespace Kelmo {

/// Makes its object as large as what it holds: the children of its layout group, or else its text or image.
class ContentSizeFitter : public LayoutController {
public:
    bool fitsWidth = false;
    bool fitsHeight = false;

protected:
    void Apply() override;

private:
    void Fit(Axis axis) const;
};

} // namespace Kelmo
