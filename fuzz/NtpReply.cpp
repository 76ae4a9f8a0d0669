/*
 * Checks that an accepted NTP reply is long enough and that its time lies in the range of the
 * format.
 */
#include "Harness/Harness.h"
#include "Runtime/ServerTime/TimeReplies.h"

namespace Kelmo {

void Fuzz(std::string_view input, Sandbox&) {
    if (const auto time = TimeReplies::ReadNtp(input)) {
        Require(input.size() >= TimeReplies::NTP_PACKET_SIZE, "a short packet is refused");
        // Counted from 1900, 2^32 seconds end on 7 February 2036.
        Require(*time >= DateTime(1900, 1, 1) && *time < DateTime(2036, 2, 8), "the time is one that 32 bits can tell");
    }
}

} // namespace Kelmo
