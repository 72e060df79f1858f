#pragma once
// Which levels the player has finished: cleaned, or skipped by video. A normal carpet's own
// progress key says it already (finishing writes it, and nothing else does); the others get a
// key of their own (keys::finishedKey), written the moment they are finished.
#include "platform/prefs.h"

namespace loom {

bool levelFinished(const eng::PreferenceStore& prefs, int level);
// Writes what says that `level` is finished; the caller saves.
void recordFinished(eng::PreferenceStore& prefs, int level);

}  // namespace loom
