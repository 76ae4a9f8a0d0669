/*
 * Checks that a daytime reply, if it is accepted, holds from its eighth character on the very time
 * that was read.
 */
#include "Harness/Harness.h"
#include "Runtime/ServerTime/TimeReplies.h"

namespace Kelmo {

void Fuzz(std::string_view input, Sandbox&) {
    if (const auto time = TimeReplies::ReadDaytime(input)) {
        Require(input.substr(7).starts_with(time->ToString("yy-MM-dd HH:mm:ss")), "the time is the one that was sent");
    }
}

} // namespace Kelmo
