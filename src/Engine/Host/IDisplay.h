#pragma once

#include "Engine/Core/Geometry.h"

namespace Kelmo {

struct Damage;
struct DrawList;

/// Where frames are shown.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    /// How many real pixels the screen covers; none while nothing of it can be seen.
    virtual std::optional<Vec2Int> PixelSize() const = 0;
    /// True when what was presented has been lost, so that even an unchanged frame must be presented again.
    virtual bool NeedsRepaint() const = 0;
    /// The list stays as it is until the next call, or until the application ends. The damage says where it differs
    /// from the list of the call before; a display that has lost that frame draws the whole of this one.
    virtual void Present(const DrawList& list, const Damage& damage) = 0;
};

} // namespace Kelmo
