// The program's command line: help and version (bad values: bad_input_test.cpp).
#include <gtest/gtest.h>

#include "program_runner.h"

namespace {

TEST(CommandLine, HelpListsEveryFlag) {
  const ProgramRun run = runProgram({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* flag : {"--headless", "--scene", "--prefs", "--seconds", "--frames", "--dt", "--input", "--autoplay",
                           "--screenshot", "--screenshot-at", "--dump-state", "--trace", "--audio-out", "--network", "--help",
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

}  // namespace
