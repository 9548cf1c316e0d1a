// The date and the time of day, as opposed to the clock that the frames run on.
#pragma once

#include <cstdint>

namespace Engine {

// A day of the Gregorian calendar, in no time zone.
struct Date {
  int year = 1970, month = 1, day = 1;

  bool IsValid() const;
  int DaysSince1970() const;
  bool operator==(const Date&) const = default;
};

// What the user's locale writes between the parts of a date and of a time.
struct DateSeparators {
  char date = '/', time = ':';
};

class Calendar {
 public:
  virtual ~Calendar() = default;

  virtual int64_t UnixMilliseconds() const = 0;
  // How far local time is ahead of UTC just now, summer time included.
  virtual int UtcOffsetSeconds() const = 0;
  virtual DateSeparators Separators() const = 0;

  // In local time.
  Date Today() const;
};

class SystemCalendar : public Calendar {
 public:
  int64_t UnixMilliseconds() const override;
  int UtcOffsetSeconds() const override;
  DateSeparators Separators() const override;
};

// Stands still at the time it is set to.
class SimulatedCalendar : public Calendar {
 public:
  SimulatedCalendar() { SetLocalTime({2025, 6, 15}, 12); }

  int64_t UnixMilliseconds() const override { return unixMilliseconds; }
  int UtcOffsetSeconds() const override { return utcOffsetSeconds; }
  DateSeparators Separators() const override { return separators; }
  void SetLocalTime(Date date, int hour = 0, int minute = 0, int second = 0);

  int64_t unixMilliseconds = 0;
  int utcOffsetSeconds = 0;
  DateSeparators separators;
};

}  // namespace Engine
