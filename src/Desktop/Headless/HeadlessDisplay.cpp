/*
 * Keeps a reference to the last frame presented and works out pixels, draw calls or coverage from
 * it when asked. Presenting itself draws only with checksDamage: one rasteriser carries its
 * picture from frame to frame and redraws the damage, the other draws the frame whole, and the two
 * pictures are compared.
 */
#include "Desktop/Headless/HeadlessDisplay.h"

#include "Desktop/Display/SdlImageCodec.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/AppInfo.h"

namespace Kelmo {

std::optional<Vec2Int> HeadlessDisplay::PixelSize() const {
    if (isMinimised) {
        return std::nullopt;
    }
    return glm::round(Vec2(AppInfo::Current().screenSize) * scale);
}

void HeadlessDisplay::Present(const DrawList& list, const Damage& damage) {
    last = &list;
    ++presentCount;
    if (checksDamage) {
        CheckDamage(list, damage);
    }
    // A frame presented without the check leaves the kept picture out of date, so the next checked
    // frame is drawn whole and compared with nothing.
    isKept = checksDamage;
}

void HeadlessDisplay::CheckDamage(const DrawList& list, const Damage& damage) {
    if (!isKept) {
        kept.Draw(list);
        return;
    }
    // A frame drawn whole is the very frame that it is compared with.
    if (const Bitmap& drawn = kept.Draw(list, damage); !damage.isWhole && drawn != whole.Draw(list)) {
        Log::Error("A frame drawn where it changed differs from the whole frame");
    }
}

const DrawList& HeadlessDisplay::LastList() const {
    return *last;
}

Bitmap HeadlessDisplay::Capture() const {
    return Rasteriser().Draw(*last);
}

std::string HeadlessDisplay::CapturePng() const {
    return SdlImageCodec().EncodePng(Capture());
}

int HeadlessDisplay::DrawCalls() const {
    int count = 0;
    last->ForEachBatch([&](std::span<const Quad>) { ++count; });
    return count;
}

float HeadlessDisplay::WindowAreas() const {
    float covered = 0;
    for (const Quad& quad : last->quads) {
        // Overlaps count each time: two quads that each fill the frame give 2.
        covered += quad.ClippedBounds().Area();
    }
    return covered / Rect{{0, 0}, last->size}.Area();
}

} // namespace Kelmo
