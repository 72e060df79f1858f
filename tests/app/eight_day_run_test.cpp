// Eight whole-game bot runs on eight consecutive days with one preference file: each run claims
// that day's reward, and by the last run every level has been finished. A level
// counts as finished when its trace shows the end of it: the next button coming up (played to
// its end) or the reward panel (skipped by video), then the loading screen, then the level's own
// grid, which is where only an ending leads.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/stored_keys.h"
#include "core/level_roster.h"
#include "program_runner.h"
#include "core/scene_names.h"

namespace {

constexpr int kDays = 8;
constexpr int kSkippedLevel = 3;  // the normal level the bot skips by video the first time
// Game seconds one run may take: the bot plays everything open and quits well inside this.
constexpr double kRunSeconds = 2400;

enum class Ending { Played, Skipped };

// The levels a run's trace shows finished, each with how it ended.
std::map<int, Ending> levelsFinished(const std::filesystem::path& trace) {
  std::map<int, Ending> finished;
  int level = 0;                    // level scene on screen, or the one the loading screen follows
  bool ended = false;               // that level showed its end
  Ending ending = Ending::Played;   // and which
  bool loading = false;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object()) continue;
    const std::string ev = event.value("ev", "");
    if (ev == "active" && level && !loading && event.value("value", false)) {
      const std::string object = event.value("object", "");
      for (const auto& [shown, how] : {std::pair{"NextBtn", Ending::Played}, std::pair{"youAreRewarded", Ending::Skipped}})
        if (object == shown) {
          ended = true;
          ending = how;
        }
    }
    if (ev != "scene") continue;
    const std::string name = event["name"].get<std::string>();
    if (name == loom::scenes::Loading && level && ended) {
      loading = true;
      continue;
    }
    if (loading && name == loom::levelRow(level)->grid) finished.emplace(level, ending);
    level = loom::levelOfScene(name);
    ended = false;
    loading = false;
  }
  return finished;
}

TEST(EightDayRun, ClaimsEveryRewardAndFinishesEveryLevel) {
#if defined(LOOM_SANITIZED)
  GTEST_SKIP() << "eight whole-game runs take too long under the sanitizers; the normal build runs them";
#endif
  const TestFolder folder;
  const std::string prefs = (folder / "prefs.json").string();
  std::map<int, std::set<Ending>> finished;
  for (int day = 1; day <= kDays; ++day) {
    const auto trace = folder / ("trace" + std::to_string(day) + ".jsonl");
    const auto state = folder / "state.json";
    const ProgramRun run = runProgram({"--headless", "--autoplay", "--ads", "fill", "--today", "2027-03-0" + std::to_string(day),
                                       "--prefs", prefs, "--seconds", std::to_string(kRunSeconds), "--trace", trace.string(),
                                       "--dump-state", state.string(), "--share-dir", (folder / "cards").string()});
    ASSERT_EQ(run.exitCode, 0) << "day " << day << ":\n" << run.output;
    EXPECT_LT(readJson(state).value("realTime", kRunSeconds), kRunSeconds) << "the bot quits once it has played everything";
    const nlohmann::json stored = readJson(prefs);
    EXPECT_EQ(stored.value("DailyRewards.Claimed", 0), day) << "one claim on day " << day;
    EXPECT_TRUE(std::filesystem::exists(folder / "cards" / ("Level 1 2027-03-0" + std::to_string(day) + ".png")))
        << "and one card shared from the collection";
    for (const auto& [level, ending] : levelsFinished(trace)) finished[level].insert(ending);
  }

  // Every level played to its end; the skipped one also skipped by video, on the first day.
  const nlohmann::json stored = readJson(prefs);
  for (const loom::LevelRow& row : loom::levelRoster()) {
    SCOPED_TRACE(row.level);
    std::set<Ending> expected{Ending::Played};
    if (row.level == kSkippedLevel) expected.insert(Ending::Skipped);
    EXPECT_EQ(finished[row.level], expected);
    for (const auto& keys : {row.startKeys, row.forwardKeys})
      for (const std::string& key : keys) {
        if (key == loom::keys::Level) continue;
        EXPECT_EQ(stored.value(key, 0), row.level) << key;
      }
  }
}

}  // namespace
