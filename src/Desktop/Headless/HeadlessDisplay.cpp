#include "Desktop/Headless/HeadlessDisplay.h"

#include "Desktop/Display/Rasteriser.h"
#include "Desktop/Display/SdlImageCodec.h"
#include "Engine/Scene/AppInfo.h"

namespace Kelmo {

std::optional<Vec2Int> HeadlessDisplay::PixelSize() const {
    if (isMinimised) {
        return std::nullopt;
    }
    return glm::round(Vec2(AppInfo::Current().screenSize) * scale);
}

void HeadlessDisplay::Present(const DrawList& list) {
    last = &list;
    ++presentCount;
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

} // namespace Kelmo
