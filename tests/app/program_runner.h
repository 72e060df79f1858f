#pragma once
// Runs the loomshine program built next to the tests and collects its exit code and output.
#include <filesystem>
#include <string>
#include <vector>

struct ProgramRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// `environment` entries are "NAME=value" prefixes for the command; the demo scene is always enabled.
ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment = {});

// A fresh empty folder named after the running test.
std::filesystem::path freshFolder();
