/*
 * Turns timestamps into dates and back, and durations into short texts. Dates are counted from
 * UnixEpoch; the conversion from milliseconds shifts its result by a fixed seven hours, while the
 * conversions of seconds add no such shift. The text functions split a whole count of minutes or
 * seconds by integer division.
 */
#include "game/foundation/utils/time.h"

namespace Corvel::Utils::Utils {
namespace {

namespace chrono = std::chrono;

constexpr chrono::hours kFixedZone(7);

std::string UnlessZero(int count, char unit) { return count > 0 ? fmt::format("{}{} ", count, unit) : ""; }

// Rewrites digit placeholders as widths: "{0:000}" becomes "{0:03}".
std::string WithWidths(std::string format) {
  // In "{0:000}" the colon is at 2 and the brace at 6, so ":000" becomes ":03". A spec such as
  // ":02" has another digit after its zero and is left as it stands.
  for (size_t at = format.find(":0"); at != std::string::npos; at = format.find(":0", at + 1)) {
    const size_t end = format.find_first_not_of('0', at + 1);
    if (end == std::string::npos || format[end] != '}') continue;
    format.replace(at, end - at, fmt::format(":0{}", end - at - 1));
  }
  return format;
}

}  // namespace

DateTime ConvertMilsecToDateTime(std::uint64_t milliseconds) {
  return UnixEpoch + chrono::milliseconds(static_cast<std::int64_t>(milliseconds)) + kFixedZone;
}

std::int64_t ConvertDateTimeTo(DateTime date) {
  return duration_cast<chrono::milliseconds>(date - UnixEpoch).count();
}

TimeSpan GetTimeSpanFromNowByMilsec(std::int64_t milliseconds) {
  // Now gets the same seven hours as the converted moment, so that they cancel out and the plain
  // difference remains.
  return ConvertMilsecToDateTime(static_cast<std::uint64_t>(milliseconds)) -
         (DateTime::UtcNow() + kFixedZone);
}

double ConvertToUnixTimestamp(DateTime date) {
  return static_cast<double>(floor<chrono::seconds>(date.ToUtc() - UnixEpoch).count());
}

int ConvertToUnixTimestampInDay(DateTime date) {
  return static_cast<int>(ConvertToUnixTimestamp(date) / 86'400);
}

DateTime ConvertFromUnixTimestamp(double seconds) {
  return {round<chrono::microseconds>(chrono::duration<double>(seconds))};
}

DateTime ConvertFromString(const std::string& stringDate, const std::string& format) {
  if (const auto date = DateTime::Parse(stringDate, format)) return *date;
  Log::Error("cannot parse birthday {}-{}: the text is not a date of that form", stringDate, format);
  return DateTime::On(1990, 5, 3);
}

std::string GetStringTimeByTotalMinutes(int minutes) {
  // Just the largest unit is shown: 1500 minutes give "1d", without the hour that is left.
  if (minutes >= 1440) return fmt::format("{}d", minutes / 1440);
  if (minutes >= 60) return fmt::format("{}h", minutes / 60);
  return minutes > 0 ? fmt::format("{}min(s)", minutes) : "--";
}

std::string GetStringTimeByTotalSeconds(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string SecondsToHMS(int total, int format) {
  const int hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
  if (format == 1) return UnlessZero(hours, 'h') + UnlessZero(minutes, 'm') + UnlessZero(seconds, 's');
  if (format != 0) return "";
  // 3599 seconds give "59:59", and 3600 give "01:00:00".
  return hours > 0 ? GetStringTimeByTotalSeconds(total) : fmt::format("{:02}:{:02}", minutes, seconds);
}

std::string MinutesToDHM(int total, std::optional<std::string> format) {
  const int days = total / 1440, hours = total / 60 % 24, minutes = total % 60;
  // The pattern is known only at run time, hence `fmt::runtime`; a malformed one throws.
  if (format) return fmt::format(fmt::runtime(WithWidths(std::move(*format))), days, hours, minutes);
  return fmt::format("{}{}{}m ", UnlessZero(days, 'd'), UnlessZero(hours, 'h'), minutes);
}

}  // namespace Corvel::Utils::Utils
