#pragma once
// The program's command line.
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/packages/ad_mediation.h"

namespace app {

struct TimedScreenshot {
  double time = 0;  // unscaled seconds since start
  std::string path;
};

struct Options {
  bool headless = false;
  std::string scene = "MainMenuScene";
  std::string prefsPath;
  std::optional<double> seconds;
  std::optional<long> frames;
  double dt = 1.0 / 60.0;
  bool fixedStep = false;  // step by dt: always headless, in a window when --dt is given
  bool autosave = false;   // save the preferences after every frame that changed them
  std::string inputPath;
  bool autoplay = false;
  std::string screenshotPath;
  std::vector<TimedScreenshot> screenshotsAt;
  std::string dumpStatePath;
  std::string tracePath;
  std::string audioOutPath;  // headless: the mix as a WAV file
  std::string shareDir;      // where shared cards go; empty: the pictures folder
  eng::Reachability network = eng::Reachability::LocalNetwork;
  eng::AdFill ads = eng::AdFill::Fill;
  std::optional<int> today;  // the date the daily-reward calendar sees, days since 1970-01-01
};

// Exit codes of the program.
constexpr int kExitOk = 0;
constexpr int kExitBadArguments = 2;
constexpr int kExitUnknownScene = 3;

struct ParseResult {
  Options options;
  std::optional<int> exitNow;  // set for --help, --version and bad arguments
};

ParseResult parseOptions(int argc, char** argv);

}  // namespace app
