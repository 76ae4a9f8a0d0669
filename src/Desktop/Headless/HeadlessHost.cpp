/*
 * Hands out queued input events one at a time, oldest first, and gathers the headless parts into a
 * Host, while whoever holds the HeadlessHost can still drive them.
 */
#include "Desktop/Headless/HeadlessHost.h"

namespace Kelmo {

std::optional<InputEvent> ScriptedInput::Poll() {
    if (events.empty()) {
        return std::nullopt;
    }
    InputEvent next = std::move(events.front());
    events.erase(events.begin());
    return next;
}

Host HeadlessHost::AsHost() const {
    return {
        .audio = audio,
        .clock = clock,
        .display = display,
        .files = files,
        .font = font,
        .images = images,
        .http = http,
        .input = input,
        .sockets = sockets,
        .system = system,
    };
}

} // namespace Kelmo
