#include "core/level_progress.h"

#include <algorithm>

#include "core/endless_progress.h"
#include "core/generated_rows.h"
#include "core/level_roster.h"
#include "core/stored_keys.h"

namespace loom {

namespace {

// The key that holds the level's number once it is finished: its own progress key where
// finishing writes it, else its finished key.
std::string finishedKeyOf(int level) {
  const std::string own = keys::levelKey(level);
  if (const LevelRow* row = levelRow(level); row && std::find(row->forwardKeys.begin(), row->forwardKeys.end(), own) != row->forwardKeys.end())
    return own;
  return keys::finishedKey(level);
}

}  // namespace

// The generated carpets keep no key each: "Endless" and the day's keys say it (endless_progress.h).
bool levelFinished(const eng::PreferenceStore& prefs, int level) {
  if (isEndlessLevel(level)) return level <= highestEndlessFinished(prefs);
  if (isDailyLevel(level)) return dayFinished(prefs, level);
  return onRoster(level) && prefs.getInt(finishedKeyOf(level)) == level;
}

void recordFinished(eng::PreferenceStore& prefs, int level) {
  if (const LevelRow* row = levelRow(level); row && (row->mode == Mode::Endless || row->mode == Mode::Daily))
    recordGeneratedFinished(prefs, *row);
  else if (onRoster(level))
    prefs.setInt(finishedKeyOf(level), level);
}

}  // namespace loom
