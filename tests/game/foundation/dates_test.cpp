/*
 * Checks how dates are parsed, counted, numbered by week and written, mostly at the points where
 * such code goes wrong: leap days, years before 1970 and after 2038, rounding of negative times,
 * and days that differ between UTC and local time. The current time comes from a simulated
 * calendar in one test, and the device's zone is replaced for the length of another.
 */
#include <gmock/gmock.h>
#include <unicode/timezone.h>

#include <memory>

#include "game/foundation/date_utils.h"
#include "game/foundation/utils/time.h"
#include "support/stage.h"

namespace Corvel::Utils {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

TEST(DateUtils, ParsesOnlyWhatMatchesTheFormatExactly) {
  const std::string format = "dd/MM/yyyy HH:mm";
  EXPECT_EQ(DateUtils::ParseStringToDate("29/02/2024 23:05", format), DateTime::On(2024, 2, 29) + 23h + 5min);
  // A calendar that turns Julian before 1582 would place this date on another day.
  EXPECT_EQ(DateUtils::ParseStringToDate("01/03/1500 00:00", format), DateTime::On(1500, 3, 1));
  for (const char* text : {"", "soon", "29/02/2023 10:00", "1/2/2024 10:00", "01/02/2024 24:00", "01/02/2024",
                           "01/02/2024 10:00 x", "01/02/99999 10:00"}) {
    // The first day of year 1 stands for a failed parse. Among the rejected texts are a leap day
    // in 2023, a day without its leading zero, hour 24 and a year of five digits.
    EXPECT_EQ(DateUtils::ParseStringToDate(text, format), DateTime::On(1, 1, 1)) << text;
  }

  LogCapture log;
  // This one falls back to a fixed date in 1990 and logs an error.
  EXPECT_EQ(Utils::ConvertFromString("May", "yyyy"), DateTime::On(1990, 5, 3));
  EXPECT_THAT(log.errors, ElementsAre(StartsWith("cannot parse birthday May-yyyy: ")));
}

TEST(DateUtils, CountsUnixTimeBefore1970AndAfter2038) {
  // This is 47,482 days of 86,400 s, the start of 2100, and too large for a signed 32-bit number.
  const std::int64_t seconds = 4'102'444'800;
  EXPECT_EQ(DateUtils::SecondToUtcDate(seconds).Day(), DateTime::On(2100, 1, 1).Day());
  EXPECT_EQ(DateUtils::SecondsToUtcDay(seconds), 47'482);
  EXPECT_EQ(DateUtils::DateToUtcSecond(DateUtils::DayToUtcDate(47'482)), seconds);
  EXPECT_EQ(DateUtils::DateToUtcSecond(DateUtils::HourToUtcDate(47'482 * 24)), seconds);
  // One truncates and the other floors.
  EXPECT_EQ(DateUtils::DateToUtcSecond(DateUtils::MilisecondToUtcDate(-1500)), -1);
  EXPECT_EQ(Utils::ConvertToUnixTimestamp(DateUtils::MilisecondToUtcDate(-1500)), -2);
}

TEST(DateUtils, NumbersWeeksAcrossNewYear) {
  // A week belongs to the year that holds its Thursday, so 30 December 2024 is in week 1 of 2025.
  // The last case is four days before 1970 began, plus five hours: cutting its day number towards
  // zero would give Monday the 29th, and so week 1.
  const std::pair<DateTime, int> cases[] = {{DateTime::On(2021, 1, 3), 53},
                                            {DateTime::On(2021, 1, 4), 1},
                                            {DateTime::On(2024, 12, 29), 52},
                                            {DateTime::On(2024, 12, 30), 1},
                                            {DateTime::On(1969, 12, 28) + 5h, 52}};
  for (const auto& [date, week] : cases) EXPECT_EQ(DateUtils::ToIso8601Weeknumber(date), week);
}

TEST(DateUtils, TheCurrentDayIsRightAfter2038AndLocalOnlyWhereItIsShown) {
  const auto calendar = std::make_shared<SimulatedCalendar>();
  const Testing::Stage stage({.platform = {.calendar = calendar}});
  calendar->utcOffsetSeconds = 2 * 3600;
  calendar->SetLocalTime({2100, 1, 3}, 1, 30);  // a Sunday, but still Saturday in UTC

  // In UTC it is 23:30 on 2 January, one day after day 47,482.
  EXPECT_EQ(DateUtils::UtcDayNow(), 47'483);
  // Six days back from that Saturday is Sunday, 27 December, and the time of day is kept.
  EXPECT_EQ(DateUtils::StartOfWeek() - DateTime::On(2099, 12, 27), 23h + 30min);
  // A date on the local current day is written as its time alone, any other with month, day and
  // year in front.
  EXPECT_EQ(DateUtils::DateToString(DateTime::On(2100, 1, 3) + 5min), "00:05");
  EXPECT_EQ(DateUtils::DateToString(DateTime::On(2100, 1, 2) + 5min), "01/02/2100 00:05");
  EXPECT_EQ(Utils::GetTimeSpanFromNowByMilsec(DateUtils::UtcMilisecondNow() + 600'000), 10min);
}

TEST(TimeUtils, OnlyLocalReadingsDependOnTheDevicesZone) {
  // The zone is global to the process, so the device's own is kept here and put back at the end.
  // Release hands over the ownership that adoptDefault takes.
  std::unique_ptr<icu::TimeZone> deviceZone(icu::TimeZone::createDefault());
  icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Europe/Berlin"));

  // Midnight in Berlin comes one hour before midnight UTC in winter and two hours before it in
  // summer.
  EXPECT_EQ(Utils::ConvertToUnixTimestamp(DateTime::On(2024, 1, 1)), 1'704'067'200 - 3600);
  EXPECT_EQ(Utils::ConvertToUnixTimestamp(DateTime::On(2024, 7, 1)), 1'719'792'000 - 7200);
  // Midnight UTC at the start of day 2, read as Berlin time, is an hour earlier and so still in
  // day 1.
  EXPECT_EQ(Utils::ConvertToUnixTimestampInDay(Utils::ConvertFromUnixTimestamp(2 * 86'400)), 1);
  // The seven hours do not come from the zone, which is one hour ahead of UTC on that date.
  EXPECT_EQ(Utils::ConvertDateTimeTo(Utils::ConvertMilsecToDateTime(5)), 7 * 3'600'000 + 5);

  icu::TimeZone::adoptDefault(deviceZone.release());
}

TEST(TimeUtils, WritesDurations) {
  // The writers differ in what they drop. ParseTimeSpanToHHMMSS leaves out whole days, so 26 h
  // becomes 02, while GetStringTimeByTotalSeconds lets the hours grow to 100.
  // GetStringTimeByTotalMinutes keeps the largest unit alone, so 1439 minutes are 23h.
  // SecondsToHMS takes a style: 1 skips parts that are zero, 0 writes a clock without empty hours,
  // and 2 gives no text. MinutesToDHM skips zero hours but keeps zero minutes.
  const std::pair<std::string, const char*> cases[] = {
      {DateUtils::ParseTimeSpanToHHMMSS(26h + 3min + 4s), "02:03:04"},
      {Utils::GetStringTimeByTotalMinutes(1440), "1d"},
      {Utils::GetStringTimeByTotalMinutes(1439), "23h"},
      {Utils::GetStringTimeByTotalMinutes(59), "59min(s)"},
      {Utils::GetStringTimeByTotalMinutes(0), "--"},
      {Utils::GetStringTimeByTotalSeconds(3725), "01:02:05"},
      {Utils::GetStringTimeByTotalSeconds(360'000), "100:00:00"},
      {Utils::SecondsToHMS(3661, 1), "1h 1m 1s "},
      {Utils::SecondsToHMS(3601, 1), "1h 1s "},
      {Utils::SecondsToHMS(0, 1), ""},
      {Utils::SecondsToHMS(3661, 0), "01:01:01"},
      {Utils::SecondsToHMS(59, 0), "00:59"},
      {Utils::SecondsToHMS(59, 2), ""},
      {Utils::MinutesToDHM(1500), "1d 1h 0m "},
      {Utils::MinutesToDHM(1445), "1d 5m "},
      {Utils::MinutesToDHM(1505, "{0} day {1}:{2:00}:00"), "1 day 1:05:00"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

}  // namespace Corvel::Utils
