// Timestamps, and durations as short texts.
#pragma once

#include "game/foundation/date_time.h"

namespace Corvel::Utils::Utils {

inline constexpr DateTime UnixEpoch{TimeSpan(0), DateTime::Kind::Utc};

// The reading of a clock seven hours ahead of UTC, whatever the device's zone.
DateTime ConvertMilsecToDateTime(std::uint64_t milliseconds);
// Milliseconds since the epoch. Takes the reading as it stands, whatever its kind.
std::int64_t ConvertDateTimeTo(DateTime date);
// Positive for a moment in the future.
TimeSpan GetTimeSpanFromNowByMilsec(std::int64_t milliseconds);

// Whole seconds. A reading that is not UTC is taken as local.
double ConvertToUnixTimestamp(DateTime date);
int ConvertToUnixTimestampInDay(DateTime date);
DateTime ConvertFromUnixTimestamp(double seconds);
// Reads a birthday. A text that does not match is logged and gives 1990-05-03.
DateTime ConvertFromString(const std::string& stringDate, const std::string& format);

// "2d", "5h", "12min(s)", or "--" when no time is left.
std::string GetStringTimeByTotalMinutes(int minutes);
// "01:02:05"
std::string GetStringTimeByTotalSeconds(int seconds);
// Format 0 is "01:01:01" or "00:59"; format 1 is "1h 1m 1s " without its zero parts.
std::string SecondsToHMS(int total, int format);
// "1d 1h 0m ", or `format` with the days, hours and minutes as {0}, {1} and {2}; {2:00} pads to two digits.
std::string MinutesToDHM(int total, std::optional<std::string> format = std::nullopt);

}  // namespace Corvel::Utils::Utils
