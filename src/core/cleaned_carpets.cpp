/*
 * Turns stored progress into a list of finished carpets and names them for display. The list is
 * rebuilt from the preferences on each call: hand-made rows are tested one by one, endless levels
 * are counted up to a single stored number, and days come from their own keys. An entry is only a
 * kind and a number, so the one built from a row compares equal to its twin in the list.
 */
#include "core/cleaned_carpets.h"

#include "core/endless_progress.h"
#include "core/generated_rows.h"
#include "core/level_progress.h"
#include "core/level_roster.h"
#include "core/stored_keys.h"
#include "platform/prefs.h"

namespace loom {

namespace {

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::vector<CleanedCarpet> cleanedCarpets(const eng::PreferenceStore& prefs) {
  std::vector<CleanedCarpet> carpets;
  for (const LevelRow& row : levelRoster())
    if (levelFinished(prefs, row.level)) carpets.push_back({CleanedCarpet::Kind::Level, row.level});
  // Endless carpets open one after another: every one up to the highest finished is finished.
  const int highest = highestEndlessFinished(prefs);
  // With nothing finished the loop never runs; the second test stops a stored number beyond the
  // last endless level from adding entries.
  for (int level = firstEndlessLevel(); level <= highest && isEndlessLevel(level); ++level)
    carpets.push_back({CleanedCarpet::Kind::Endless, level});
  for (int day : finishedDays(prefs)) carpets.push_back({CleanedCarpet::Kind::Day, day});
  return carpets;
}

CleanedCarpet cleanedCarpetOf(const LevelRow& row) {
  switch (row.mode) {
    case Mode::Endless:
      return {CleanedCarpet::Kind::Endless, row.level};
    case Mode::Daily:
      return {CleanedCarpet::Kind::Day, row.level};
    default:
      return {CleanedCarpet::Kind::Level, row.level};
  }
}

std::string carpetName(const CleanedCarpet& carpet) {
  switch (carpet.kind) {
    case CleanedCarpet::Kind::Level:
      return "Level " + std::to_string(carpet.number);
    case CleanedCarpet::Kind::Endless:
      return "Endless " + std::to_string(carpet.number);
    case CleanedCarpet::Kind::Day: {
      // 20270203 splits into day 3, month 2 and year 2027.
      const int day = carpet.number % 100, month = carpet.number / 100 % 100, year = carpet.number / 10000;
      const char* name = month >= 1 && month <= 12 ? kMonths[month - 1] : "?";
      return "Carpet of " + std::to_string(day) + " " + name + " " + std::to_string(year);
    }
  }
  return {};
}

}  // namespace loom
