/*
 * Derives calendar dates from a clock and a UTC offset, and reads both, with the locale's
 * separators, from the system. Today works on whatever the virtual methods return, so the system's
 * calendar and the simulated one share its arithmetic. The simulated one turns a local time back
 * into UTC milliseconds, the reverse of what Today does.
 */
#include "engine/platform/calendar.h"

#include <langinfo.h>

#include <chrono>
#include <clocale>
#include <ctime>
#include <string_view>

namespace Engine {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day ToChrono(Date date) { return chrono::year(date.year) / date.month / date.day; }

// The mark after the first field of a pattern such as "%d.%m.%Y".
char SeparatorOf(std::string_view pattern, char usual) {
  // In "%d.%m.%Y" the character at index 2 is the dot. A pattern such as "%-d/%m" has a letter
  // there and gets the usual mark.
  return pattern.size() > 2 && std::string_view("/.-:").find(pattern[2]) != std::string_view::npos
             ? pattern[2]
             : usual;
}

}  // namespace

bool Date::IsValid() const {
  // The chrono types keep too few bits to judge numbers that are far out.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
         ToChrono(*this).ok();
}

// Needs a valid date. 2 January 1970 gives 1, and earlier days than the first are negative.
int Date::DaysSince1970() const {
  return static_cast<int>(chrono::sys_days(ToChrono(*this)).time_since_epoch().count());
}

Date Calendar::Today() const {
  const auto local = chrono::milliseconds(UnixMilliseconds()) + chrono::seconds(UtcOffsetSeconds());
  // Floor, not truncation, so that moments before 1970 fall on the right day: half an hour before
  // its start belongs to 31 December 1969.
  const chrono::year_month_day date(chrono::sys_days(chrono::floor<chrono::days>(local)));
  return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

int64_t SystemCalendar::UnixMilliseconds() const {
  return chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

int SystemCalendar::UtcOffsetSeconds() const {
  // Unlike localtime, localtime_r need not look up the time zone setting itself.
  tzset();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

DateSeparators SystemCalendar::Separators() const {
  DateSeparators separators;
  // A separate locale object leaves the program's global locale alone. If none can be made, the
  // default marks stay.
  if (const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr)) {
    separators = {SeparatorOf(nl_langinfo_l(D_FMT, locale), separators.date),
                  SeparatorOf(nl_langinfo_l(T_FMT, locale), separators.time)};
    // The pattern strings may go with the locale, but only single characters were kept from them.
    freelocale(locale);
  }
  return separators;
}

void SimulatedCalendar::SetLocalTime(Date date, int hour, int minute, int second) {
  // Uses the offset in force now: noon at an offset of 3600 becomes 11:00 UTC. Changing
  // utcOffsetSeconds afterwards shifts the local time, so set it first.
  const chrono::milliseconds utc = chrono::days(date.DaysSince1970()) + chrono::hours(hour) +
                                   chrono::minutes(minute) + chrono::seconds(second - utcOffsetSeconds);
  unixMilliseconds = utc.count();
}

}  // namespace Engine
