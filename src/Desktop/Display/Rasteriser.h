#pragma once

#include "Engine/Render/Damage.h"

namespace Kelmo {

/// Draws frames without a GPU, as a GPU would. SDL's own software renderer cannot stand in: it neither filters
/// triangles nor blends premultiplied alpha.
class Rasteriser {
public:
    /// Draws the list where the damage says, over what the call before drew, or the whole of it when the damage is
    /// whole or the size changed. The frame is good until the next call.
    const Bitmap& Draw(const DrawList& list, const Damage& damage = Damage::Whole());

private:
    /// Draws the part of the quad that lies in the area.
    void DrawQuad(const Quad& quad, const Rect& area);
    void Fill(const Rect& rect, Color32 color);

    Bitmap frame;
    /// The image's colours under one row of a quad.
    std::vector<Color32> samples;
};

} // namespace Kelmo
