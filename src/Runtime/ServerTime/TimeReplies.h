#pragma once

#include "Engine/Core/DateTime.h"

/// What the three kinds of time server say, read as UTC. A reply that is not in order gives none.
namespace Kelmo::TimeReplies {

inline constexpr size_t NTP_PACKET_SIZE = 48;

/// The value of a "date" header: "Mon, 01 Jan 2024 00:00:00 GMT".
std::optional<DateTime> ReadHttpDate(std::string_view header);

/// The transmit time, to the millisecond. The packet has to be whole and a server's, and its time stamp set.
std::optional<DateTime> ReadNtp(std::string_view packet);

/// "\n60310 24-01-01 00:00:00 00 0 0 123.4 UTC(NIST) * \n", which begins with the modified Julian day.
std::optional<DateTime> ReadDaytime(std::string_view line);

} // namespace Kelmo::TimeReplies
