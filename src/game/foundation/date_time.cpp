/*
 * Makes readings from the platform's clock, a calendar date or a text, and holds each as ticks
 * since 1970-01-01 00:00 with a kind. ICU does the parsing and knows the zone rules, while
 * std::chrono does the calendar arithmetic. Only LocalNow and ToUtc apply an offset: the first
 * adds the platform's current one, the second subtracts the one that holds at the reading itself.
 */
#include "game/foundation/date_time.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <limits>
#include <memory>

#include "engine/platform/platform.h"

namespace Corvel::Utils {
namespace {

using namespace std::chrono;

// How far the device's clock is ahead of UTC at that local reading, summer time included.
TimeSpan ZoneOffset(const DateTime& time) {
  const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
  const auto moment = static_cast<UDate>(floor<milliseconds>(time.sinceEpoch).count());
  int32_t standard = 0, summer = 0;
  UErrorCode status = U_ZERO_ERROR;
  // The parts come separately: for Paris in July, 3,600,000 ms each, two hours together.
  zone->getOffset(moment, /*local=*/true, standard, summer, status);
  return milliseconds(standard + summer);
}

}  // namespace

DateTime DateTime::On(int year, unsigned month, unsigned day) {
  return {sys_days(std::chrono::year(year) / month / day).time_since_epoch()};
}

DateTime DateTime::UtcNow() {
  return {milliseconds(Platform::Current().calendar->UnixMilliseconds()), Kind::Utc};
}

DateTime DateTime::LocalNow() {
  // The offset is added to the ticks themselves: at 12:00 UTC with an offset of 7200 seconds,
  // sinceEpoch stands for 14:00.
  return {UtcNow().sinceEpoch + seconds(Platform::Current().calendar->UtcOffsetSeconds()), Kind::Local};
}

std::optional<DateTime> DateTime::Parse(const std::string& text, const std::string& pattern) {
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
  // By default ICU changes to Julian dates before October 1582, which would disagree with On and
  // Day.
  calendar.setGregorianChange(std::numeric_limits<UDate>::lowest(), status);  // as std::chrono counts
  icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), status);
  if (U_FAILURE(status)) return std::nullopt;
  format.setCalendar(calendar);

  // ICU forgives a 31st of February and whatever follows the date; writing the result back shows both.
  const auto given = icu::UnicodeString::fromUTF8(text);
  const UDate moment = format.parse(given, status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString written;
  // Only letter case may differ. For "dd/MM/yyyy", "5/3/2024" is refused, since it is written back
  // as "05/03/2024".
  if (format.format(moment, written).caseCompare(given, U_FOLD_CASE_DEFAULT) != 0) return std::nullopt;

  const milliseconds parsed(static_cast<std::int64_t>(moment));
  if (parsed < floor<milliseconds>(On(1, 1, 1).sinceEpoch)) return std::nullopt;
  if (parsed >= floor<milliseconds>(On(10000, 1, 1).sinceEpoch)) return std::nullopt;
  return DateTime{parsed};
}

// Rounds down rather than toward zero, so 1969-12-31 23:00 stays on its own day.
sys_days DateTime::Day() const { return sys_days(floor<days>(sinceEpoch)); }

int DateTime::DayOfWeek() const { return static_cast<int>(weekday(Day()).c_encoding()); }

DateTime DateTime::ToUtc() const {
  return kind == Kind::Utc ? *this : DateTime{sinceEpoch - ZoneOffset(*this), Kind::Utc};
}

}  // namespace Corvel::Utils
