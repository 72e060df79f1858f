// The bot finishes generated carpets through the program's own command line, as
// `loomshine --headless --scene CarpetCleaningSceneN --autoplay` does: the first twenty endless
// carpets and the carpet of a day, one case each so that the runs go in parallel. Each must end
// back at its grid with what it earns stored.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/endless_progress.h"
#include "core/generated_rows.h"
#include "core/scene_names.h"
#include "program_runner.h"
#include "support/temp_file.h"

namespace {

constexpr int kDaily = -1;  // the case of the carpet of the day
constexpr const char* kDay = "2027-02-03";
constexpr int kDayDigits = 20270203;

class GeneratedLevelsBot : public testing::TestWithParam<int> {};

TEST_P(GeneratedLevelsBot, FinishesTheCarpetAndStoresIt) {
#if defined(LOOM_SANITIZED)
  GTEST_SKIP() << "twenty-one bot runs take too long under the sanitizers; the normal build runs them";
#endif
  const bool daily = GetParam() == kDaily;
  const int level = daily ? kDayDigits : loom::firstEndlessLevel() + GetParam();
  const TestFolder folder;
  const std::string prefs = (folder / "prefs.json").string();
  const ProgramRun run = runProgram({"--headless", "--scene", loom::scenes::levelScene(level), "--autoplay", "--seconds", "130",
                                     "--today", kDay, "--prefs", prefs});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(prefs);
  const nlohmann::json stored = nlohmann::json::parse(in);
  if (daily) {
    EXPECT_EQ(stored.value(loom::keys::DailyLastDate, 0), kDayDigits) << stored;
    EXPECT_EQ(stored.value(loom::keys::DailyStreak, 0), 1);
    EXPECT_EQ(stored.value(loom::keys::dailyDone(kDayDigits), 0), 1);
  } else {
    EXPECT_EQ(stored.value(loom::keys::Endless, 0), level) << stored;
  }
  EXPECT_EQ(run.output.find("[error] level"), std::string::npos) << "the row passes the start-up check:\n" << run.output;
}

INSTANTIATE_TEST_SUITE_P(Carpets, GeneratedLevelsBot, testing::Values(kDaily, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19),
                         [](const auto& info) {
                           return info.param == kDaily ? std::string("Daily") : "Endless" + std::to_string(info.param + 1);
                         });

}  // namespace
