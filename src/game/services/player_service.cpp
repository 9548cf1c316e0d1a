/*
 * Holds the unlocked flags in memory and writes the whole list back on each unlock, while the
 * counts, the offer's flag and the claim day are read from the preferences at each call.
 * OnFirstFrame must fill the list before InitLevel lengthens it, since it replaces the list
 * outright. Until the list has a length, UnlockLevel finds no index in range.
 */
#include "game/services/player_service.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/platform/platform.h"
#include "game/services/stored_list.h"

namespace Game::Scripts::Services {
namespace {

// A count stored below 0, which the game never writes, counts as 0.
int CountOf(std::string_view key) { return std::max(0, Prefs().GetInt(key)); }

void AddToCount(std::string_view key, int amount) {
  // Summed in 64 bits, so that the clamp sees the true sum: 2 and -5 store 0, and 1 added to the
  // largest int leaves it there.
  const int64_t sum = int64_t{CountOf(key)} + amount;
  Prefs().SetInt(key, static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

// "dd/MM/yyyy HH:mm:ss", with the locale's separators.
std::string MidnightText(Date date, DateSeparators marks) {
  return fmt::format("{0:02}{3}{1:02}{3}{2:04} 00{4}00{4}00", date.day, date.month, date.year, marks.date,
                     marks.time);
}

std::optional<Date> ParseDay(const std::string& text, DateSeparators marks) {
  const auto fits = [](char found, char wanted) {
    return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
  };
  // The text of an all-zero date is the pattern: a 0 there accepts any digit, and other characters
  // must match exactly. Lengths must agree too, so stoi below meets only digits. A text stored
  // with other separators gives no date.
  if (!std::ranges::equal(text, MidnightText({0, 0, 0}, marks), fits)) return std::nullopt;
  const auto number = [&](size_t at, size_t digits) { return std::stoi(text.substr(at, digits)); };
  const Date date{.year = number(6, 4), .month = number(3, 2), .day = number(0, 2)};
  // The time must be a real one, though only the day is returned.
  const bool isTimeOfDay = number(11, 2) < 24 && number(14, 2) < 60 && number(17, 2) < 60;
  return date.IsValid() && isTimeOfDay ? std::optional(date) : std::nullopt;
}

}  // namespace

void PlayerService::OnFirstFrame() { ListLevelActive = GetList(levelActiveKey, std::vector<bool>()); }

void PlayerService::InitLevel(int numLevel) {
  // Never shortens: a longer saved list keeps its flags.
  if (NumLevel() < numLevel) ListLevelActive.resize(numLevel, false);
  // Also saves the list, with the levels just added.
  UnlockLevel(0);
}

void PlayerService::UnlockLevel(int level) {
  if (level < 0 || level >= NumLevel()) return Log::Info("Level index {} is out of range", level);
  ListLevelActive[level] = true;
  SaveList(levelActiveKey, ListLevelActive);
}

void PlayerService::UnlockAllLevel() {
  ListLevelActive.assign(ListLevelActive.size(), true);
  SaveList(levelActiveKey, ListLevelActive);
}

void PlayerService::UnlockAllLevelBtn() {
  UnlockAllLevel();
  // IsUnlockAllLevel reads this flag, not the list, so UnlockAllLevel alone leaves its answer as
  // it was.
  Prefs().SetInt(UnLockAllLevelKey, 1);
}

bool PlayerService::IsUnlockAllLevel() const { return Prefs().GetInt(UnLockAllLevelKey) == 1; }

int PlayerService::GetCountVideoUnlockAllLevel() const { return CountOf(CountVideoAllLevelKey); }

void PlayerService::IncreaseVideoUnlockAllLevel() { AddToCount(CountVideoAllLevelKey, 1); }

int PlayerService::GetHint() const { return CountOf(HintKey); }

void PlayerService::UpdateHint(int hint) { AddToCount(HintKey, hint); }

double PlayerService::GetDay() const {
  const Calendar& calendar = *Platform::Current().calendar;
  const std::optional<Date> claimed = ParseDay(Prefs().GetString(DateTimeKey), calendar.Separators());
  // Claimed today gives 0, yesterday 1. A missing or unreadable day counts as 1.
  const double days = claimed ? calendar.Today().DaysSince1970() - claimed->DaysSince1970() : 1;
  // A claim day still to come was stored under a clock set forward and then back: waiting for it could take
  // years, so the gift is due.
  return days < 0 ? 1 : days;
}

void PlayerService::SaveDay() {
  const Calendar& calendar = *Platform::Current().calendar;
  Prefs().SetString(DateTimeKey, MidnightText(calendar.Today(), calendar.Separators()));
}

}  // namespace Game::Scripts::Services
