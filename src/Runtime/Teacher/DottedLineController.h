#pragma once

#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Kelmo {

/// A line of travelling dots that leads the eye, with an optional arrow head. With `reload`, a setter also fits the
/// number of dots, and the head, to the line as it is then.
class DottedLineController : public Component {
public:
    /// In the line's own space. The offsets shorten the first and the last segment, at most to nothing.
    void SetPosition(std::vector<Vec2> positions, float startOffset = 0, float endOffset = 0, bool reload = true) const;
    /// The gap between two dots, in dot widths.
    void SetSpacing(float space, bool reload = true) const;
    void SetDotSize(float size, bool reload = true) const;
    void SetSpeed(float speed) const { lineRenderer->speed = speed; }
    void SetColor(Color color) const;

    Ref<LineRenderer> lineRenderer;
    /// A child of the line that points to the right.
    Ref<SpriteRenderer> head;

private:
    void Reload() const;
};

} // namespace Kelmo
