#pragma once
// What finishing a generated carpet stores, the moment it is finished, and how the menus read it.
// Endless carpets open one after another, so one key says which are finished: "Endless", the
// highest finished (every endless level up to it is finished). The carpet of the day keeps the
// date of the last finished day ("DailyCarpet.LastDate", YYYYMMDD) and the days in a row
// ("DailyCarpet.Streak"; a missed day starts again at 1), and marks each finished day with
// "DailyCarpet.Done.YYYYMMDD" := 1. A date before the last finished one claims nothing, so a
// clock set back gains nothing.
#include <string>
#include <vector>

#include "core/level_roster.h"
#include "platform/prefs.h"

namespace loom {

namespace keys {
inline constexpr const char* Endless = "Endless";
inline constexpr const char* DailyLastDate = "DailyCarpet.LastDate";
inline constexpr const char* DailyStreak = "DailyCarpet.Streak";
inline constexpr const char* DailyDonePrefix = "DailyCarpet.Done.";
inline std::string dailyDone(int yyyymmdd) { return DailyDonePrefix + std::to_string(yyyymmdd); }
}  // namespace keys

// The highest endless level finished, 0 for none.
int highestEndlessFinished(const eng::PreferenceStore& prefs);
// Every day whose carpet was finished, as YYYYMMDD, earliest first.
std::vector<int> finishedDays(const eng::PreferenceStore& prefs);
bool dayFinished(const eng::PreferenceStore& prefs, int yyyymmdd);
// The streak as of `today` (YYYYMMDD): the stored one while it is still alive (its last day is
// today or yesterday), else 0.
int dailyStreak(const eng::PreferenceStore& prefs, int today);

// Records the endless or daily level of `row` as finished (the caller saves; level_progress.h's
// recordFinished calls it); other rows are left to their own keys. Returns whether anything was
// recorded.
bool recordGeneratedFinished(eng::PreferenceStore& prefs, const LevelRow& row);

// Dates in digits (YYYYMMDD) and days since 1970-01-01.
int dateDigits(int daysSinceEpoch);
int daysOfDigits(int yyyymmdd);

}  // namespace loom
