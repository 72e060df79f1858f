// The bot plays every level of the game headless, through the program's own command line, the
// way `loomshine --headless --scene CarpetCleaningSceneN --autoplay` does: each level must end
// at the loading screen within two minutes of game time, every exit operation of its chain must
// have run exactly once, and the progress keys must be stored. The runs go in parallel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_file.h"

namespace {

namespace fs = std::filesystem;

// The exit operations of each chain, in the order the stages end.
const std::vector<std::string> kVacuum{"VacumeOut", "BrushOut", "SaprayOut", "WiperOut", "BlurOut"};
// Same operations as kVacuum, but the brush stage ends before the vacuum stage.
const std::vector<std::string> kSoap{"BrushOut", "VacumeOut", "SaprayOut", "WiperOut", "BlurOut"};
// The kVacuum order with one more stage between the brush and the spray.
const std::vector<std::string> kSoapMachine{"VacumeOut", "BrushOut", "SoapMachioneWorkOut", "SaprayOut", "WiperOut", "BlurOut"};
const std::vector<std::string> kScrap{"VacumeOut", "BrushOut", "SaprayOut", "WiperOut", "BlurOut"};
// The only chain with VacumeCome, which must run first, and the only one without BlurOut.
const std::vector<std::string> kDustbin{"VacumeCome", "VacumeOut", "BrushOut", "SaprayOut", "WiperOut"};

struct Expected {
  int level;
  const std::vector<std::string>* exits;
  std::map<std::string, int> keys;  // every key of the preference file starting "Level" or "Finished."
  const char* grid;
};

std::vector<Expected> expectations() {
  std::vector<Expected> all;
  auto normal = [](int n, const std::vector<std::string>& exits) {
    return Expected{n, &exits, {{"Level", n}, {"Level" + std::to_string(n), n}}, "SelectionMode2"};
  };
  // A royal or special level's own key means a claim or a start: its finish has a key of its own.
  auto royal = [](int n, const std::vector<std::string>& exits) {
    return Expected{n, &exits, {{"Level", n}, {"Finished.Level" + std::to_string(n), n}}, "SelectionMode3"};
  };
  auto special = [](int n) {
    return Expected{n, &kDustbin, {{"Level", n}, {"Level" + std::to_string(n), n}, {"Finished.Level" + std::to_string(n), n}},
                    "SelectionMode4"};
  };
  all = {normal(1, kVacuum),       normal(2, kSoap),         normal(3, kSoap),        normal(4, kSoapMachine),
         normal(5, kSoapMachine),  normal(6, kSoapMachine),  normal(7, kSoap),        normal(8, kSoap),
         normal(9, kSoap),         normal(10, kSoapMachine), royal(11, kSoap),        royal(12, kScrap),
         royal(13, kVacuum),       royal(14, kSoap),         royal(15, kScrap),       royal(16, kVacuum),
         royal(17, kSoap),         royal(18, kScrap),        royal(19, kVacuum),      special(20),
         special(21),              special(22),              special(23),             special(24)};
  return all;
}

// The defaults describe a failed run, so whatever the trace or the preference file doesn't supply
// fails its expectation.
struct Outcome {
  bool ran = false;
  double loadingAt = -1;            // game time the loading screen took over
  std::vector<std::string> exits;   // exit operations, in the order they ran
  std::map<std::string, int> keys;
  bool gridRequested = false;
};

// Every name used in the chains above. play() drops other operations from the trace, so an exit
// added to a chain must be added here too.
const std::vector<std::string> kExitNames{"VacumeOut", "BrushOut", "SoapMachioneWorkOut", "SaprayOut",
                                          "WiperOut",  "BlurOut",  "VacumeCome"};

Outcome play(int level, const fs::path& dir, const std::string& grid) {
  const std::string scene = level == 1 ? "CarpetCleaningScene" : "CarpetCleaningScene" + std::to_string(level);
  const fs::path prefs = dir / ("prefs" + std::to_string(level) + ".json");
  const fs::path trace = dir / ("trace" + std::to_string(level) + ".jsonl");
  const std::string command = std::string(LOOM_BINARY) + " --headless --scene " + scene +
                              " --autoplay --seconds 130 --prefs " + prefs.string() + " --trace " + trace.string() +
                              " > /dev/null 2>&1";
  Outcome out;
  out.ran = std::system(command.c_str()) == 0;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const auto e = nlohmann::json::parse(line);
    if (e["ev"] == "scene" && e["name"] == "LoadingMenu" && out.loadingAt < 0) out.loadingAt = e["t"].get<double>();
    if (e["ev"] == "operation") {
      const std::string name = e["name"].get<std::string>();
      if (std::find(kExitNames.begin(), kExitNames.end(), name) != kExitNames.end()) out.exits.push_back(name);
    }
    if (out.loadingAt >= 0 && line.find(grid) != std::string::npos) out.gridRequested = true;
  }
  std::ifstream p(prefs);
  if (p) {
    const auto stored = nlohmann::json::parse(p);
    for (const auto& [key, value] : stored.items())
      if (key.rfind("Level", 0) == 0 || key.rfind("Finished.", 0) == 0) out.keys[key] = value.get<int>();
  }
  return out;
}

TEST(AllLevelsBot, EveryLevelIsFinishedThroughInputAloneWithEachExitOnceAndItsKeysStored) {
  const TestFolder folder;
  const fs::path& dir = folder.path();
  const std::vector<Expected> levels = expectations();
  std::vector<Outcome> outcomes(levels.size());
  std::atomic<std::size_t> next{0};
  // hardware_concurrency may return 0 when unknown; the clamp then gives two workers, and large
  // machines stop at four.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      // The atomic counter hands each index to one worker, which writes only that element of the
      // presized vector, so no lock is needed. A slow level holds up only its own worker.
      for (std::size_t i; (i = next++) < levels.size();) outcomes[i] = play(levels[i].level, dir, levels[i].grid);
    });
  // The results may be read only after every worker has finished.
  for (std::thread& t : pool) t.join();

  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Expected& want = levels[i];
    const Outcome& got = outcomes[i];
    SCOPED_TRACE("level " + std::to_string(want.level));
    EXPECT_TRUE(got.ran);
    EXPECT_GE(got.loadingAt, 0) << "never reached the loading screen";
    // The initial -1 would pass this bound, which is why the check before it is needed.
    EXPECT_LE(got.loadingAt, 120);
    // Comparing whole vectors catches a missing, repeated or misplaced exit; the map comparison
    // likewise fails on a surplus key.
    EXPECT_EQ(got.exits, *want.exits);
    EXPECT_EQ(got.keys, want.keys);
    EXPECT_TRUE(got.gridRequested) << want.grid;
  }
}

}  // namespace
