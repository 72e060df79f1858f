#pragma once
// Runs the loomshine program built next to the tests and collects its exit code and output.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct ProgramRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// `environment` entries are "NAME=value" prefixes for the command; the demo scene is always enabled.
// A run that has not ended after a minute is stopped and reports exit code 124.
ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment = {});

// Starts the program in the background with stdout and stderr going to `outputPath`; returns
// its process id. `finishProgram` waits for it and returns its exit status as waitpid gives it.
pid_t startProgram(const std::vector<std::string>& args, const std::filesystem::path& outputPath);
int finishProgram(pid_t pid);

// A case's description as a test name: letters and digits, the rest underscores.
std::string testNameOf(std::string what);

// A fresh empty folder named after the running test.
std::filesystem::path freshFolder();

// The JSON in `path`; a missing or damaged file gives a discarded value.
nlohmann::json readJson(const std::filesystem::path& path);
