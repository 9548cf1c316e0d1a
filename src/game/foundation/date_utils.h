// Unix time in its various units, ISO weeks, and two ways to show a time.
#pragma once

#include "game/foundation/date_time.h"

namespace Corvel::Utils::DateUtils {

// Gives 0001-01-01 for a text that does not match.
DateTime ParseStringToDate(const std::string& text, const std::string& format);

DateTime MilisecondToUtcDate(std::int64_t milliseconds);
DateTime SecondToUtcDate(std::int64_t seconds);
DateTime HourToUtcDate(int hours);
DateTime DayToUtcDate(int days);

int SecondsToUtcDay(std::int64_t seconds);
// Takes the reading as it stands, whatever its kind.
std::int64_t DateToUtcSecond(DateTime date);

int UtcDayNow();
std::int64_t UtcSecondNow();
std::int64_t UtcMilisecondNow();
// The last Sunday, at the current time of day.
DateTime StartOfWeek();

int ToIso8601Weeknumber(DateTime date);
// From weeks that start on Sunday (0) to weeks that start on Monday (0).
int DayOffset(int dayOfWeek);

// Whole days are dropped.
std::string ParseTimeSpanToHHMMSS(TimeSpan span);
// "HH:mm" for today, "MM/dd/yyyy HH:mm" for any other day.
std::string DateToString(DateTime date);

}  // namespace Corvel::Utils::DateUtils
