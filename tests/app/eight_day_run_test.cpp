// Eight whole-game bot runs on eight consecutive days with one preference file: each run claims
// that day's reward, and by the last run every one of the 24 levels has been opened and played.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/stored_keys.h"
#include "level/level_roster.h"
#include "program_runner.h"
#include "core/scene_names.h"

namespace {

constexpr int kDays = 8;
// Game seconds of one run: a whole-game run ends well inside this.
constexpr const char* kRunSeconds = "2400";

nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// The scenes a run's trace reports as loaded.
std::set<std::string> scenesEntered(const std::filesystem::path& trace) {
  std::set<std::string> names;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_object() && event.value("ev", "") == "scene") names.insert(event["name"].get<std::string>());
  }
  return names;
}

TEST(EightDayRun, ClaimsEveryRewardAndPlaysAllLevels) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "eight whole-game runs take too long under the sanitizers; the normal build runs them";
#endif
  const auto folder = freshFolder();
  const std::string prefs = (folder / "prefs.json").string();
  std::set<std::string> entered;
  for (int day = 1; day <= kDays; ++day) {
    const auto trace = folder / ("trace" + std::to_string(day) + ".jsonl");
    const ProgramRun run = runProgram({"--headless", "--autoplay", "--ads", "fill", "--today", "2027-03-0" + std::to_string(day),
                                       "--prefs", prefs, "--seconds", kRunSeconds, "--trace", trace.string()});
    ASSERT_EQ(run.exitCode, 0) << "day " << day << ":\n" << run.output;
    const nlohmann::json stored = readJson(prefs);
    EXPECT_EQ(stored.value("DailyRewards.Claimed", 0), day) << "one claim on day " << day;
    entered.merge(scenesEntered(trace));
  }

  const nlohmann::json stored = readJson(prefs);
  for (const loom::LevelRow& row : loom::levelRoster()) {
    SCOPED_TRACE(row.level);
    EXPECT_TRUE(entered.contains(loom::scenes::levelScene(row.level)));
    for (const auto& keys : {row.startKeys, row.forwardKeys})
      for (const std::string& key : keys) {
        if (key == loom::keys::Level) continue;
        EXPECT_EQ(stored.value(key, 0), row.level) << key;
      }
  }
}

}  // namespace
