#include "core/level_progress.h"

#include <algorithm>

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

bool levelFinished(const eng::PreferenceStore& prefs, int level) {
  return onRoster(level) && prefs.getInt(finishedKeyOf(level)) == level;
}

void recordFinished(eng::PreferenceStore& prefs, int level) {
  if (onRoster(level)) prefs.setInt(finishedKeyOf(level), level);
}

}  // namespace loom
