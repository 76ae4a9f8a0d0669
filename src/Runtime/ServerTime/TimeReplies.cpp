/*
 * Reads the raw replies of time servers by fixed positions or a fixed format, and gives nothing
 * for one that does not fit. Lengths are checked before fields are cut out, because `substr`
 * throws when its offset lies beyond the end.
 */
#include "Runtime/ServerTime/TimeReplies.h"

#include "Engine/Core/NumberText.h"

namespace Kelmo::TimeReplies {
namespace {

constexpr int NTP_MODE_BITS = 0x07;
constexpr int NTP_SERVER_MODE = 4;
constexpr size_t NTP_SECONDS_OFFSET = 40;
constexpr size_t NTP_FRACTION_OFFSET = 44;

struct Field {
    std::string_view In(std::string_view line) const { return line.substr(offset, length); }

    size_t offset;
    size_t length;
};

constexpr size_t DAYTIME_MIN_LENGTH = 48;
// Position 0 holds the line feed that opens the reply, so the day starts at 1.
constexpr Field DAYTIME_JULIAN_DAY{1, 5};
constexpr Field DAYTIME_MOMENT{7, 17};
constexpr Field DAYTIME_LABEL{38, 9};
constexpr int FIRST_JULIAN_DAY_OF_2000 = 51544;

int64_t BigEndian32(std::string_view bytes, size_t offset) {
    int64_t value = 0;
    for (const char byte : bytes.substr(offset, sizeof(uint32_t))) {
        // Without the cast, a byte from 0x80 up could be negative where char is signed and would
        // set all the higher bits.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

} // namespace

std::optional<DateTime> ReadHttpDate(std::string_view header) {
    return DateTime::TryParse(header, "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
}

std::optional<DateTime> ReadNtp(std::string_view packet) {
    if (packet.size() < NTP_PACKET_SIZE || (packet.front() & NTP_MODE_BITS) != NTP_SERVER_MODE) {
        return std::nullopt;
    }
    const int64_t seconds = BigEndian32(packet, NTP_SECONDS_OFFSET);
    const int64_t fraction = BigEndian32(packet, NTP_FRACTION_OFFSET);
    if (seconds == 0 && fraction == 0) {
        return std::nullopt;
    }
    // The fraction counts 1/2^32 seconds: 0x80000000 times 1000, shifted down by 32, is 500 ms.
    // The product fits easily in 64 bits.
    return DateTime(1900, 1, 1) + std::chrono::seconds(seconds) + std::chrono::milliseconds(fraction * 1000 >> 32);
}

std::optional<DateTime> ReadDaytime(std::string_view line) {
    if (line.size() < DAYTIME_MIN_LENGTH || DAYTIME_LABEL.In(line) != "UTC(NIST)") {
        return std::nullopt;
    }
    const std::optional<int> julianDay = TryParseInt(DAYTIME_JULIAN_DAY.In(line));
    if (!julianDay) {
        return std::nullopt;
    }
    // The reply has a two-digit year, and the day number settles the century: 60310 is past 51544,
    // so "24-01-01" becomes "2024-01-01".
    std::string moment = *julianDay >= FIRST_JULIAN_DAY_OF_2000 ? "20" : "19";
    moment += DAYTIME_MOMENT.In(line);
    return DateTime::TryParse(moment, "yyyy-MM-dd HH:mm:ss");
}

} // namespace Kelmo::TimeReplies
