#pragma once

#include "Desktop/Display/Rasteriser.h"
#include "Engine/Core/Bitmap.h"
#include "Engine/Core/Ref.h"
#include "Engine/Host/IDisplay.h"

#include <string>

namespace Kelmo {

/// A display that rasterises nothing until the frame is asked for.
class HeadlessDisplay : public IDisplay {
public:
    std::optional<Vec2Int> PixelSize() const override;
    bool NeedsRepaint() const override { return false; }
    void Present(const DrawList& list, const Damage& damage) override;

    // These tell of the last frame of the running application, and throw before its first.
    const DrawList& LastList() const;
    Bitmap Capture() const;
    std::string CapturePng() const;
    /// As many as a GPU would need.
    int DrawCalls() const;
    /// How many times over the quads cover the frame, where they show.
    float WindowAreas() const;

    /// Pixels to a screen unit.
    float scale = 1;
    bool isMinimised = false;
    /// How many frames have been presented.
    int presentCount = 0;
    /// Draws each frame twice, as a window would, over the last one where it changed, and whole; and logs an error
    /// where the two differ. For tests.
    bool checksDamage = false;

private:
    void CheckDamage(const DrawList& list, const Damage& damage);

    Ref<const DrawList> last;
    Rasteriser kept;
    Rasteriser whole;
    bool isKept = false;
};

} // namespace Kelmo
