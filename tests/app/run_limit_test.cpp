// --seconds and --frames end the program after that many frames of unscaled time, also while
// the game stands still at time scale 0 (the settings panel, the skip question with its video
// playing, the no-connection notice): a run that did not end would be stopped as a hang.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "program_runner.h"

namespace {

struct StandStill {
  const char* what;
  std::vector<std::string> args;
  const char* input;  // scripted clicks, one JSON line each
  long frames;        // frames the run lasts at the default 1/60 s
};

TEST(RunLimit, TheRunEndsOnTimeWhileTheGameStandsStill) {
  for (const StandStill& c : {
           StandStill{"settings panel", {"--seconds", "3"}, R"({"t":1,"type":"click","object":"SettingBtn"})", 180},
           StandStill{"rewarded video over the skip question",
                      {"--seconds", "4"},
                      R"({"t":1.5,"type":"click","object":"SkipLevel"})"
                      "\n"
                      R"({"t":2,"type":"click","object":"YesBtn"})",
                      240},
           StandStill{"no-connection notice, seconds", {"--ads", "nofill", "--seconds", "3"}, "", 180},
           StandStill{"no-connection notice, frames", {"--ads", "nofill", "--frames", "200"}, "", 200},
       }) {
    SCOPED_TRACE(c.what);
    const TestFolder folder;
    const std::string input = (folder / "input.jsonl").string(), state = (folder / "state.json").string();
    std::ofstream(input) << c.input << "\n";
    std::ofstream(folder / "prefs.json") << R"({"Privacy":1})";  // adverts wait for the notice's answer
    std::vector<std::string> args{"--headless", "--scene",      "CarpetCleaningScene", "--prefs", (folder / "prefs.json").string(),
                                  "--input",    input,          "--dump-state",        state};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = runProgram(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::ifstream in(state);
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["timeScale"], 0.0) << "the game stood still when the run ended";
    EXPECT_EQ(dump["frames"], c.frames);
    EXPECT_NEAR(dump["realTime"].get<double>(), static_cast<double>(c.frames) / 60, 1e-6);
    EXPECT_LT(dump["time"].get<double>(), dump["realTime"].get<double>() - 1);
  }
}

}  // namespace
