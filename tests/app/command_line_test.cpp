// The program's command line: help, version, exit codes and the messages that name the culprit.
#include <gtest/gtest.h>

#include <fstream>

#include "program_runner.h"

namespace {

TEST(CommandLine, HelpListsEveryFlag) {
  const ProgramRun run = runProgram({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* flag : {"--headless", "--scene", "--prefs", "--seconds", "--frames", "--dt", "--input", "--autoplay",
                           "--screenshot", "--screenshot-at", "--dump-state", "--trace", "--network", "--help",
                           "--version"}) {
    EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
  }
  EXPECT_NE(run.output.find("Let the bot play"), std::string::npos) << "--autoplay explains itself";
}

TEST(CommandLine, VersionPrintsTheVersion) {
  const ProgramRun run = runProgram({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find(LOOM_VERSION), std::string::npos);
}

struct BadCase {
  const char* what;
  std::vector<std::string> args;
  int exitCode;
  std::string mentions;
};

class BadArguments : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadArguments, ExitWithTheirCodeAndNameTheCulprit) {
  const auto folder = freshFolder();
  std::ofstream(folder / "script.jsonl") << "{\"t\":0,\"type\":\"back\"}\n{\"t\":0.5,\"type\":\"down\"}\n";
  std::ofstream(folder / "unordered.jsonl") << "{\"t\":1,\"type\":\"back\"}\n\n{\"t\":0.5,\"type\":\"back\"}\n";
  std::vector<std::string> args{"--headless", "--frames", "1", "--prefs", (folder / "prefs.json").string()};
  for (std::string a : GetParam().args) {
    if (a.starts_with("@")) a = (folder / a.substr(1)).string();
    args.push_back(a);
  }
  const ProgramRun run = runProgram(args);
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
  EXPECT_NE(run.output.find(GetParam().mentions), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArguments,
    ::testing::Values(BadCase{"unknown flag", {"--frobnicate"}, 2, "--frobnicate"},
                      BadCase{"missing value", {"--scene"}, 2, "--scene"},
                      BadCase{"network", {"--network", "moon"}, 2, "--network"},
                      BadCase{"negative seconds", {"--seconds", "-1"}, 2, "--seconds"},
                      BadCase{"zero frame time", {"--dt", "0"}, 2, "--dt"},
                      BadCase{"timed screenshot without time", {"--screenshot-at", "shot.png"}, 2, "--screenshot-at"},
                      BadCase{"timed screenshot bad time", {"--screenshot-at", "soon:shot.png"}, 2, "--screenshot-at"},
                      BadCase{"unreadable script", {"--input", "@missing.jsonl"}, 2, "--input"},
                      BadCase{"script line without a point", {"--input", "@script.jsonl"}, 2, "line 2"},
                      BadCase{"script going back in time", {"--input", "@unordered.jsonl"}, 2, "line 3"},
                      BadCase{"unknown scene", {"--scene", "NoSuchScene"}, 3, "NoSuchScene"}),
    [](const ::testing::TestParamInfo<BadCase>& testCase) {
      std::string name = testCase.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
