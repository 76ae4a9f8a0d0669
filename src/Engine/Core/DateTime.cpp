/*
 * Converts moments, kept as microseconds since 0001-01-01, to calendar fields and back, and those
 * fields to text and back. Reading and writing cut the pattern into pieces with the same
 * `PopToken`, so they agree on what it means. `TryParse` collects a `Fields` that `Join` checks
 * and turns into a moment; `ToString` goes the other way through `FieldsOf`. The current time and
 * the zone's offset come from the clock of the current host.
 */
#include "Engine/Core/DateTime.h"

#include "Engine/Core/NumberText.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/IClock.h"

#include <fmt/format.h>

#include <array>
#include <span>

namespace Kelmo {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days YEAR_ONE{chrono::year{1} / 1 / 1};
constexpr int LAST_YEAR = 9999;
constexpr int CENTURY = 100;
constexpr int THIS_CENTURY = 2000;
constexpr std::array<std::string_view, 12> MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> WEEKDAYS{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// From 1 for Monday.
    int weekday = 1;
};

/// A piece of a pattern, as long as the text that it stands for: a field, or else itself.
struct Token {
    std::string_view text;
    int Fields::* field = nullptr;
    /// The field's names, from 1; without them it is written in digits.
    std::span<const std::string_view> names;
};

constexpr std::string_view SHORT_YEAR = "yy";
// `PopToken` takes the first match, so a longer token has to stand before its own prefix: with
// "MM" ahead of "MMM", the pattern "MMM" would be read as a month in digits and a literal "M".
constexpr std::array<Token, 9> FIELD_TOKENS{{{"yyyy", &Fields::year},
                                             {SHORT_YEAR, &Fields::year},
                                             {"MMM", &Fields::month, MONTHS},
                                             {"MM", &Fields::month},
                                             {"ddd", &Fields::weekday, WEEKDAYS},
                                             {"dd", &Fields::day},
                                             {"HH", &Fields::hour},
                                             {"mm", &Fields::minute},
                                             {"ss", &Fields::second}}};

std::string_view Pop(std::string_view& text, size_t length) {
    // `substr` cuts the length down to what is left, so a length too great, `npos` included, takes
    // the whole rest. Removing `front.size()` rather than `length` keeps `remove_prefix` within
    // the text.
    const std::string_view front = text.substr(0, length);
    text.remove_prefix(front.size());
    return front;
}

Token PopToken(std::string_view& pattern) {
    for (const Token& token : FIELD_TOKENS) {
        if (pattern.starts_with(token.text)) {
            Pop(pattern, token.text.size());
            return token;
        }
    }
    const std::string_view character = Pop(pattern, 1);
    if (character != "'") {
        return {character};
    }
    // The opening quote is gone by now. From `'at' HH` this takes "at", and the next line drops
    // the closing quote; without a closing quote the whole rest of the pattern is literal.
    const std::string_view quoted = Pop(pattern, pattern.find('\''));
    Pop(pattern, 1);
    return {quoted};
}

/// -1, which no field can hold, when the text is not the token's.
int ReadField(const Token& token, std::string_view text) {
    if (!token.names.empty()) {
        const auto name = std::ranges::find(token.names, text);
        // Names count from 1, as the fields do: "Mar" is found at index 2 and gives 3.
        return name == token.names.end() ? -1 : static_cast<int>(name - token.names.begin()) + 1;
    }
    // Only digits reach the conversion, so a sign or a space is refused here. An empty piece means
    // that the text ended before the pattern did.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return -1;
    }
    // "24" read as "yy" gives 2024, and read as "yyyy" it gives the year 24, which `TryParse` then
    // refuses because it is written back as "0024".
    return TryParseInt(text).value() + (token.text == SHORT_YEAR ? THIS_CENTURY : 0);
}

std::optional<DateTime> Join(const Fields& f) {
    const auto isWithin = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges are checked before the chrono types are built, since those store their parts in
    // small integers and could wrap a wild value into a valid one. This also catches the -1 of
    // `ReadField`, except for the weekday, which is not looked at here.
    if (!isWithin(f.year, 1, LAST_YEAR) || !isWithin(f.month, 1, 12) || !isWithin(f.day, 1, 31) ||
        !isWithin(f.hour, 0, 23) || !isWithin(f.minute, 0, 59) || !isWithin(f.second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year{f.year} / f.month / f.day;
    const auto time = chrono::hours(f.hour) + chrono::minutes(f.minute) + chrono::seconds(f.second);
    // `ok` refuses days that the month lacks: 2023-02-29 passes the ranges above but gives no
    // moment.
    return date.ok() ? std::optional(DateTime() + (chrono::sys_days(date) - YEAR_ONE + time)) : std::nullopt;
}

Fields FieldsOf(DateTime moment) {
    const chrono::sys_days day = YEAR_ONE + chrono::floor<chrono::days>(moment - DateTime());
    const chrono::year_month_day date(day);
    // Subtracting the midnight leaves the time within the day. Fractions of a second are not
    // carried into the fields.
    const chrono::hh_mm_ss time(moment - moment.Date());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .weekday = static_cast<int>(chrono::weekday(day).iso_encoding())};
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> moment = Join({year, month, day, hour, minute, second});
    if (!moment) {
        throw FormatError(fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *moment;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    // The system clock counts from 1970, so subtracting `YEAR_ONE` moves the count to this class's
    // own start.
    return DateTime() + (chrono::floor<Duration>(Host::Current().clock->UtcNow()) - YEAR_ONE);
}

DateTime DateTime::ToLocalTime() const {
    return *this + Host::Current().clock->UtcOffset();
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, std::string_view pattern) {
    // A field that the pattern does not name keeps its default: "12:30" read by "HH:mm" is that
    // time on 0001-01-01.
    Fields fields;
    std::string_view unread = text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const Token token = PopToken(rest);
        const std::string_view piece = Pop(unread, token.text.size());
        if (token.field) {
            fields.*token.field = ReadField(token, piece);
        }
    }
    // Writing it back checks all the rest: the literal text, the length and the day of the week.
    const std::optional<DateTime> moment = Join(fields);
    return moment && moment->ToString(pattern) == text ? moment : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (const std::optional<DateTime> moment = TryParse(text, pattern)) {
        return *moment;
    }
    throw FormatError(fmt::format("'{}' is no date of the form {}", text, pattern));
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Fields fields = FieldsOf(*this);
    std::string text;
    while (!pattern.empty()) {
        const Token token = PopToken(pattern);
        if (!token.field) {
            text += token.text;
        } else if (const int value = fields.*token.field; token.names.empty()) {
            // The token's length is the least width, padded with zeros: month 7 is "07" for "MM".
            // A short year keeps its last two digits, so 1999 is written "99", though reading that
            // gives 2099.
            text += fmt::format("{:0{}}", token.text == SHORT_YEAR ? value % CENTURY : value, token.text.size());
        } else {
            text += token.names[static_cast<size_t>(value - 1)];
        }
    }
    return text;
}

} // namespace Kelmo
