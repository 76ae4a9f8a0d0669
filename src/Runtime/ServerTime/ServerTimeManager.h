#pragma once

namespace Kelmo {

class ServerTimeManager {
public:
    /// Called before a date is parsed a second time. Dates are Gregorian in every language, so these two only log the
    /// language.
    static void InitArabicCalendarCrashFix();
    static void InitThaiCalendarCrashFix();
};

} // namespace Kelmo
