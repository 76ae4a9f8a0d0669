/*
 * Checks that an accepted HTTP date, printed in the same format, gives back the whole input to the
 * last character.
 */
#include "Harness/Harness.h"
#include "Runtime/ServerTime/TimeReplies.h"

namespace Kelmo {

void Fuzz(std::string_view input, Sandbox&) {
    if (const auto time = TimeReplies::ReadHttpDate(input)) {
        Require(time->ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'") == input, "the time is the one that was sent");
    }
}

} // namespace Kelmo
