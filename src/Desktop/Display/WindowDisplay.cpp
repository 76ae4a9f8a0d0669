#include "Desktop/Display/WindowDisplay.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <utility>

namespace Kelmo {
namespace {

/// Leaves room for the title bar.
constexpr float SHARE_OF_DESKTOP = 0.9f;
constexpr float SMALLEST_SCALE = 0.25f;
constexpr const char* NO_DISPLAY = "There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY";

/// The largest scale at which `content` fits into `room`.
float ScaleToFit(Vec2 content, Vec2 room) {
    return std::min(room.x / content.x, room.y / content.y);
}

Vec2Int FirstSize(Vec2 screenSize) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return screenSize;
    }
    const float scale = ScaleToFit(screenSize, Vec2(desktop.w, desktop.h) * SHARE_OF_DESKTOP);
    return glm::round(screenSize * std::clamp(scale, SMALLEST_SCALE, 1.0f));
}

void SetIcon(SDL_Window* window, const Path& assetFolder) {
    for (const char* name : {"icon.png", "icon.svg", "icon.xpm"}) {
        if (const SdlPtr<SDL_Surface> icon{IMG_Load((assetFolder / name).c_str())}) {
            SDL_SetWindowIcon(window, icon.get());
            return;
        }
    }
}

} // namespace

WindowDisplay::Video::Video() {
    // Else the window's surface, which SDL chooses when it is first asked for, is drawn through the GPU's driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be there, and its library would say so on standard error.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("{} ({})", NO_DISPLAY, SDL_GetError()));
    }
    // Left to itself, SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(NO_DISPLAY);
    }
}

WindowDisplay::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowDisplay::WindowDisplay(const std::string& title, const AppInfo& info) : screenSize(info.screenSize) {
    const Vec2Int size = FirstSize(screenSize);
    // Hidden until it has its canvas, since choosing one may make the window anew.
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    }
    canvas = MakeGpuCanvas(*window);
    if (!canvas) {
        canvas = MakeSoftwareCanvas(*window);
    }
    const Vec2Int smallest = glm::ceil(screenSize * SMALLEST_SCALE);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    SetIcon(window.get(), info.assetFolder);
    SDL_ShowWindow(window.get());
}

std::optional<Vec2Int> WindowDisplay::PixelSize() const {
    if ((SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
        return std::nullopt;
    }
    return Viewport().Size();
}

void WindowDisplay::Present(const DrawList& list, const Damage& damage) {
    // Not a conditional expression, which would copy the damage.
    if (std::exchange(needsRepaint, false)) {
        canvas->Show(list, Damage::Whole(), Viewport().min);
    } else {
        canvas->Show(list, damage, Viewport().min);
    }
}

Vec2 WindowDisplay::WindowSize() const {
    Vec2Int size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

Vec2 WindowDisplay::ToScreen(Vec2 windowPoint) const {
    const Rect viewport = Viewport();
    const Vec2 fraction = (windowPoint * WindowPixels() / WindowSize() - viewport.min) / viewport.Size();
    return Vec2{fraction.x, 1 - fraction.y} * screenSize;
}

Vec2 WindowDisplay::WindowPixels() const {
    Vec2Int size{};
    SDL_GetWindowSizeInPixels(window.get(), &size.x, &size.y);
    return size;
}

Rect WindowDisplay::Viewport() const {
    const Vec2 room = WindowPixels();
    const Vec2 size = glm::max(glm::round(screenSize * ScaleToFit(screenSize, room)), 1.0f);
    const Vec2 corner = glm::floor((room - size) / 2.0f);
    return {corner, corner + size};
}

} // namespace Kelmo
