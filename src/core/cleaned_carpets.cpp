#include "core/cleaned_carpets.h"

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
    if (prefs.getInt(keys::levelKey(row.level)) == row.level) carpets.push_back({CleanedCarpet::Kind::Level, row.level});
  return carpets;
}

std::string carpetName(const CleanedCarpet& carpet) {
  switch (carpet.kind) {
    case CleanedCarpet::Kind::Level:
      return "Level " + std::to_string(carpet.number);
    case CleanedCarpet::Kind::Endless:
      return "Endless " + std::to_string(carpet.number);
    case CleanedCarpet::Kind::Day: {
      const int day = carpet.number % 100, month = carpet.number / 100 % 100, year = carpet.number / 10000;
      const char* name = month >= 1 && month <= 12 ? kMonths[month - 1] : "?";
      return "Carpet of " + std::to_string(day) + " " + name + " " + std::to_string(year);
    }
  }
  return {};
}

}  // namespace loom
