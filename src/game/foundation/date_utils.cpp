/*
 * Converts between numbers and DateTime by plain duration arithmetic: a date built from a count is
 * simply marked Utc, with no zone offset applied. The functions for the current time all start
 * from DateTime::UtcNow and read the clock anew at each call, so a caller that needs matching
 * values should derive them from one reading.
 */
#include "game/foundation/date_utils.h"

namespace Corvel::Utils::DateUtils {

namespace chrono = std::chrono;

DateTime ParseStringToDate(const std::string& text, const std::string& format) {
  return DateTime::Parse(text, format).value_or(DateTime::On(1, 1, 1));
}

DateTime MilisecondToUtcDate(std::int64_t milliseconds) {
  return {chrono::milliseconds(milliseconds), DateTime::Kind::Utc};
}

DateTime SecondToUtcDate(std::int64_t seconds) { return {chrono::seconds(seconds), DateTime::Kind::Utc}; }

DateTime HourToUtcDate(int hours) { return {chrono::hours(hours), DateTime::Kind::Utc}; }

DateTime DayToUtcDate(int days) { return {chrono::days(days), DateTime::Kind::Utc}; }

// 86,399 is still day 0, and 86,400 is day 1.
int SecondsToUtcDay(std::int64_t seconds) { return static_cast<int>(seconds / 86'400); }

std::int64_t DateToUtcSecond(DateTime date) {
  return duration_cast<chrono::seconds>(date.sinceEpoch).count();
}

int UtcDayNow() { return SecondsToUtcDay(UtcSecondNow()); }

std::int64_t UtcSecondNow() { return DateToUtcSecond(DateTime::UtcNow()); }

std::int64_t UtcMilisecondNow() {
  return duration_cast<chrono::milliseconds>(DateTime::UtcNow().sinceEpoch).count();
}

DateTime StartOfWeek() {
  const DateTime now = DateTime::UtcNow();
  // On a Wednesday (3) this goes back three days, on a Sunday (0) none.
  return now - chrono::days(now.DayOfWeek());
}

int ToIso8601Weeknumber(DateTime date) {
  // An ISO week belongs to the year that holds its Thursday. Friday 2021-01-01 has offset 4, so
  // its Thursday is 2020-12-31, 365 days after that year's start, and 365 / 7 + 1 gives week 53.
  const chrono::sys_days thursday = date.Day() + chrono::days(3 - DayOffset(date.DayOfWeek()));
  const chrono::sys_days newYear = chrono::year_month_day(thursday).year() / 1 / 1;
  return static_cast<int>((thursday - newYear).count() / 7 + 1);
}

// Adding 6 instead of taking 1 away keeps Sunday from going negative: 0 becomes 6, and Monday's 1
// becomes 0.
int DayOffset(int dayOfWeek) { return (dayOfWeek + 6) % 7; }

std::string ParseTimeSpanToHHMMSS(TimeSpan span) {
  const std::int64_t seconds = duration_cast<chrono::seconds>(span).count();
  // 90,061 seconds, a day and 01:01:01, give "01:01:01".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

std::string DateToString(DateTime date) {
  const chrono::hh_mm_ss clock(date.sinceEpoch - date.Day().time_since_epoch());
  std::string time = fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count());
  // The reading is compared with the local day as it stands, without conversion.
  if (date.Day() == DateTime::LocalNow().Day()) return time;
  const chrono::year_month_day day(date.Day());
  return fmt::format("{:02}/{:02}/{:04} {}", unsigned{day.month()}, unsigned{day.day()}, int{day.year()},
                     time);
}

}  // namespace Corvel::Utils::DateUtils
