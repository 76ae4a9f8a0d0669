/*
 * Checks that dates and texts convert both ways by pattern, and that the current time follows the
 * host's clock and offset.
 */
#include "Engine/Core/DateTime.h"
#include "Engine/Core/NumberText.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using namespace std::chrono_literals;
using DateTimeTest = AppTest;

constexpr std::string_view HTTP_DATE = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

TEST_F(DateTimeTest, TextsMatchTheirPatternExactly) {
    const std::tuple<std::string_view, std::string_view, DateTime> cases[] = {
        {"19990101010001", "yyyyMMddHHmmss", {1999, 1, 1, 1, 0, 1}},
        {"24022923", "yyMMddHH", {2024, 2, 29, 23}},
        {"Sun, 06 Nov 1994 08:49:37 GMT", HTTP_DATE, {1994, 11, 6, 8, 49, 37}},
    };
    for (const auto& [text, pattern, moment] : cases) {
        EXPECT_EQ(DateTime::Parse(text, pattern), moment);
        EXPECT_EQ(moment.ToString(pattern), text);
    }
    // In turn: empty, too short, too long, 29 February outside a leap year, month 13, signs among
    // the digits, and a trailing letter.
    for (const char* text : {"", "2402", "2402290", "230229", "241301", "24-1+1", "240229x"}) {
        EXPECT_FALSE(DateTime::TryParse(text, "yyMMdd")) << text;
    }
    // That day was a Sunday, so the wrong weekday is refused.
    EXPECT_FALSE(DateTime::TryParse("Mon, 06 Nov 1994 08:49:37 GMT", HTTP_DATE));
    EXPECT_FALSE(DateTime::TryParse("Sun, 06 Nov 1994 08:49:37 CET", HTTP_DATE));
    // Cut to eight bits, 257 would pass as day 1.
    EXPECT_THROW(DateTime(2024, 1, 257), FormatError);
}

TEST_F(DateTimeTest, NowFollowsTheHostsClockAndZone) {
    // Ten hours behind 09:00 is 23:00 on the day before; one hour more reaches the 15th again.
    host.clock->utcOffset = -10h;
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 15, 9));
    EXPECT_EQ(DateTime::Now().ToString(), "2024-03-14 23:00:00");
    EXPECT_EQ((DateTime::Now() + 1h).Date(), DateTime(2024, 3, 15));
    // Counts whole seconds since year 1: 62135596800 up to 1970, plus 1 from the 1999 ms.
    EXPECT_EQ((DateTime(1970, 1, 1) + 1999ms).Timestamp(), 62135596801);
}

} // namespace
} // namespace Kelmo
