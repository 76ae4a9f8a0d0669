#include "Desktop/Display/Window.h"

#include "Desktop/Display/SdlImageCodec.h"
#include "Desktop/Display/SystemFont.h"
#include "Desktop/Display/WindowInput.h"

#include <future>

namespace Kelmo {

void OpenWindow(Host& host, const std::string& title, const AppInfo& info) {
    const auto font = std::make_shared<SystemFont>();
    // Finding the font files takes a while, and so does opening the window; neither needs the other.
    std::future<void> fontOpened = std::async(std::launch::async, [&font] { font->Open(); });
    const auto display = std::make_shared<WindowDisplay>(title, info);
    fontOpened.get();
    host.display = display;
    host.input = std::make_shared<WindowInput>(display);
    host.font = font;
    host.images = std::make_shared<SdlImageCodec>();
}

} // namespace Kelmo
