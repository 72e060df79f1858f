#pragma once
// Runs the loomshine program built next to the tests and collects its exit code and output.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_file.h"

struct ProgramRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// `environment` entries are "NAME=value" prefixes for the command; the demo scene is always enabled.
// There is no time limit: each run is bounded by its own --frames or --seconds (the game's own
// progress), so a busy machine only makes it slower; a hang is left to the test runner's limit.
ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment = {});

// Starts the program in the background with stdout and stderr going to `outputPath`; returns
// its process id. `finishProgram` waits for it and returns its exit status as waitpid gives it.
pid_t startProgram(const std::vector<std::string>& args, const std::filesystem::path& outputPath);
// The same with stdout and stderr on the open descriptor `outputFd`.
pid_t startProgram(const std::vector<std::string>& args, int outputFd);
int finishProgram(pid_t pid);

// The JSON in `path`; a missing or damaged file gives a discarded value.
nlohmann::json readJson(const std::filesystem::path& path);
