// The program's command line: help and version (bad values: bad_input_test.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "program_runner.h"

namespace {

// The long flags at the start of the help's option lines ("  -h,--help  Print ...").
std::set<std::string> flagsInHelp(const std::string& help) {
  std::set<std::string> flags;
  const std::regex optionLine(R"(^\s+(?:-\w,)?(--[a-z][a-z-]*))");
  std::istringstream in(help);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, optionLine)) flags.insert(m[1]);
  }
  return flags;
}

// The flags in the first column of the README's table of options ("| `--seconds S`, `--frames N` | ...").
std::set<std::string> flagsInReadme() {
  std::ifstream in(std::string(LOOM_SOURCE_DIR) + "/README.md");
  std::set<std::string> flags;
  const std::regex flag(R"(`(--[a-z][a-z-]*))");
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("| `--")) continue;
    const std::string first = line.substr(0, line.find('|', 1));
    for (std::sregex_iterator it(first.begin(), first.end(), flag), end; it != end; ++it) flags.insert((*it)[1]);
  }
  return flags;
}

// Every flag the parser knows is in the help (the parser writes it) and in the README's table,
// and the table names no flag the parser does not know.
TEST(CommandLine, HelpListsEveryFlag) {
  const ProgramRun run = runProgram({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  const std::set<std::string> help = flagsInHelp(run.output), readme = flagsInReadme();
  EXPECT_EQ(help, readme) << "the help's flags against the README's table of options";
  for (const char* flag : {"--headless", "--scene", "--prefs", "--seconds", "--frames", "--dt", "--input", "--autoplay",
                           "--screenshot", "--screenshot-at", "--dump-state", "--trace", "--audio-out", "--network", "--help",
                           "--version", "--ads", "--today", "--autosave"}) {
    EXPECT_EQ(help.count(flag), 1u) << flag;
  }
  EXPECT_NE(run.output.find("Let the bot play"), std::string::npos) << "--autoplay explains itself";
}

TEST(CommandLine, VersionPrintsTheVersion) {
  const ProgramRun run = runProgram({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find(LOOM_VERSION), std::string::npos);
}

}  // namespace
