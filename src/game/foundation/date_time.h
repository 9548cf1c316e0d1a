// A reading of a calendar and clock, and whose clock it was. Arithmetic never converts between zones.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "game/foundation/prelude.h"

namespace Corvel::Utils {

// Counts ticks of 100 ns, which reach well past the years 1 and 9999.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct DateTime {
  enum class Kind { Unspecified, Utc, Local };

  TimeSpan sinceEpoch{};  // from the reading 1970-01-01 00:00
  Kind kind = Kind::Unspecified;

  static DateTime On(int year, unsigned month, unsigned day);
  static DateTime UtcNow();
  static DateTime LocalNow();
  // Patterns are ICU's ("dd/MM/yyyy HH:mm"), with the month and day names of the device's language.
  // Gives nothing unless the whole text is a real date, written just as the pattern would write it.
  static std::optional<DateTime> Parse(const std::string& text, const std::string& pattern);

  std::chrono::sys_days Day() const;
  int DayOfWeek() const;  // Sunday is 0
  // An unspecified reading is taken as local.
  DateTime ToUtc() const;

  DateTime operator+(TimeSpan span) const { return {sinceEpoch + span, kind}; }
  DateTime operator-(TimeSpan span) const { return {sinceEpoch - span, kind}; }
  TimeSpan operator-(const DateTime& other) const { return sinceEpoch - other.sinceEpoch; }
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace Corvel::Utils
