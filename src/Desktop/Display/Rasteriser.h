#pragma once

#include "Engine/Render/DrawList.h"

namespace Kelmo {

/// Draws frames without a GPU, as a GPU would. SDL's own software renderer cannot stand in: it neither filters
/// triangles nor blends premultiplied alpha.
class Rasteriser {
public:
    /// The frame is good until the next call.
    const Bitmap& Draw(const DrawList& list);

private:
    void DrawQuad(const Quad& quad);

    Bitmap frame;
    /// The image's colours under one row of a quad.
    std::vector<Color32> samples;
};

} // namespace Kelmo
