/*
 * Serves the game's requests to the desktop: log lines go to standard error, while links and the
 * screen saver go through SDL. A link that is refused or fails to open ends as a warning in the
 * log, not as an exception.
 */
#include "Desktop/DesktopSystem.h"

#include "Engine/Core/Strings.h"

#include <SDL.h>

#include <array>
#include <cstdio>

namespace Kelmo {
namespace {

/// The opener would take anything else for an option, or for a file to run.
constexpr std::array LINK_SCHEMES{"http://", "https://", "market://", "mailto:"};

bool IsLink(std::string_view url) {
    return std::ranges::any_of(LINK_SCHEMES, [text = ToLower(url)](auto scheme) { return text.starts_with(scheme); });
}

std::string_view PrefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Exception: return "exception: ";
    // Other levels print the bare message.
    default: return "";
    }
}

} // namespace

void PrintLogEntry(const LogEntry& entry) {
    std::fputs(fmt::format("{}{}\n", PrefixOf(entry.level), entry.message).c_str(), stderr);
}

void DesktopSystem::OpenUrl(const std::string& url) {
    if (!IsLink(url)) {
        Log::Warning("[System] Not a link: {}", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("[System] Cannot open {}: {}", url, SDL_GetError());
    }
}

void DesktopSystem::SetKeepAwake(bool isAwake) {
    if (isAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace Kelmo
