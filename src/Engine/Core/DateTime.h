#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Kelmo {

/// A Gregorian date and time of day, in no particular zone; 0001-01-01 00:00 by default. Its texts never depend on the
/// locale.
///
/// A pattern is made of yyyy, yy (2000 to 2099), MMM ("Jan"), MM, ddd ("Sun"), dd, HH, mm, ss and 'quoted text'; any
/// other character stands for itself.
class DateTime {
public:
    using Duration = std::chrono::microseconds;

    DateTime() = default;
    /// Throws `FormatError` when there is no such moment in the years 1 to 9999.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Local time, by the host's clock.
    static DateTime Now();
    static DateTime UtcNow();

    /// The text has to match the pattern exactly.
    static std::optional<DateTime> TryParse(std::string_view text, std::string_view pattern);
    /// Throws `FormatError` when it does not.
    static DateTime Parse(std::string_view text, std::string_view pattern);
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    /// Takes this for UTC.
    DateTime ToLocalTime() const;
    /// The midnight with which this day began: equal for two moments of one calendar day.
    DateTime Date() const { return DateTime() + std::chrono::floor<std::chrono::days>(sinceYearOne); }
    /// Whole seconds since 0001-01-01 00:00.
    int64_t Timestamp() const { return std::chrono::floor<std::chrono::seconds>(sinceYearOne).count(); }

    DateTime operator+(Duration span) const {
        DateTime later = *this;
        later.sinceYearOne += span;
        return later;
    }
    Duration operator-(DateTime earlier) const { return sinceYearOne - earlier.sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    Duration sinceYearOne{};
};

} // namespace Kelmo
