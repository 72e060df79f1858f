/*
 * Stores and reads progress for generated carpets, and converts between YYYYMMDD digits and day
 * counts. Endless progress is one number that only rises here; a daily finish updates the streak,
 * the last date and that day's own mark together. The recording function reports false when it
 * wrote nothing, and dates are checked with isDailyLevel before day arithmetic is done on them.
 */
#include "core/endless_progress.h"

#include <algorithm>
#include <chrono>

#include "core/generated_rows.h"

namespace loom {

int dateDigits(int daysSinceEpoch) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{daysSinceEpoch}}};
  return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(date.day()));
}

int daysOfDigits(int yyyymmdd) {
  const std::chrono::year_month_day date{std::chrono::year{yyyymmdd / 10000},
                                         std::chrono::month{static_cast<unsigned>(yyyymmdd / 100 % 100)},
                                         std::chrono::day{static_cast<unsigned>(yyyymmdd % 100)}};
  return static_cast<int>(std::chrono::sys_days{date}.time_since_epoch().count());
}

int highestEndlessFinished(const eng::PreferenceStore& prefs) { return prefs.getInt(keys::Endless); }

std::vector<int> finishedDays(const eng::PreferenceStore& prefs) {
  const std::string prefix = keys::DailyDonePrefix;
  std::vector<int> days;
  for (const auto& [key, value] : prefs.values())
    if (key.rfind(prefix, 0) == 0 && prefs.getInt(key) == 1) {
      const std::string digits = key.substr(prefix.size());
      // The length and digit tests come first so that std::stoi gets eight plain digits and cannot
      // throw; isDailyLevel then drops dates such as 20270230.
      if (digits.size() == 8 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
          isDailyLevel(std::stoi(digits)))
        days.push_back(std::stoi(digits));
    }
  std::sort(days.begin(), days.end());
  return days;
}

bool dayFinished(const eng::PreferenceStore& prefs, int yyyymmdd) { return prefs.getInt(keys::dailyDone(yyyymmdd)) == 1; }

int dailyStreak(const eng::PreferenceStore& prefs, int today) {
  const int last = prefs.getInt(keys::DailyLastDate);
  if (!isDailyLevel(last) || !isDailyLevel(today)) return 0;
  // Subtracting day counts, not digits, keeps month ends right: 20270301 minus 20270228 is 73 as
  // digits but 1 as days.
  const int since = daysOfDigits(today) - daysOfDigits(last);
  return since == 0 || since == 1 ? prefs.getInt(keys::DailyStreak) : 0;
}

bool recordGeneratedFinished(eng::PreferenceStore& prefs, const LevelRow& row) {
  if (row.mode == Mode::Endless) {
    // Replaying a lower or equal level must not pull the highest one down.
    if (row.level <= highestEndlessFinished(prefs)) return false;
    prefs.setInt(keys::Endless, row.level);
  } else if (row.mode == Mode::Daily) {
    const int last = prefs.getInt(keys::DailyLastDate);
    if (isDailyLevel(last) && row.level <= last) return false;  // done already, or the clock was set back
    const bool nextDay = isDailyLevel(last) && daysOfDigits(row.level) - daysOfDigits(last) == 1;
    // With 20270228 as the last date, finishing 20270301 adds one to the streak, while 20270302
    // restarts it at 1.
    prefs.setInt(keys::DailyStreak, nextDay ? prefs.getInt(keys::DailyStreak) + 1 : 1);
    prefs.setInt(keys::DailyLastDate, row.level);
    prefs.setInt(keys::dailyDone(row.level), 1);
  } else {
    return false;
  }
  return true;
}

}  // namespace loom
