// The bot plays level 1 headless through the input pipeline alone, from the carpet's scale-in
// to the next button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "autoplay/bot.h"
#include "core/game_session.h"
#include "frontend/LoadingMenu.h"
#include "scenes/scenes.h"
#include "support/harness.h"

namespace {

class Level1Bot : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    loom::registerLevelScenes();
    loom::registerLoadingScene();
    tracePath = std::filesystem::temp_directory_path() / ("level1_bot_" + std::to_string(::getpid()) + ".jsonl");
    ASSERT_TRUE(engine().trace.open(tracePath.string()));
    load("CarpetCleaningScene");
  }
  void TearDown() override {
    Harness::TearDown();
    std::filesystem::remove(tracePath);
  }

  // Plays until the loading screen takes over or `seconds` of game time pass.
  bool play(double seconds) {
    loom::autoplay::Bot bot(engine());
    while (engine().clock.time() < seconds) {
      if (engine().activeScene() == "LoadingMenu") return true;
      // A fresh record every frame, as a device reports it: the bot must say everything.
      eng::RawInput raw;
      bot.feed(raw);
      backend_.next = raw;
      step();
    }
    return false;
  }

  // Each exit operation slides its tool out to x = 23.6: count those slides per tool.
  std::map<std::string, int> exitSlides() {
    std::map<std::string, int> slides;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) {
      const auto e = nlohmann::json::parse(line);
      if (e["ev"] == "tween" && e["kind"] == "move" && e["to"][0].get<float>() > 23)
        ++slides[e["object"].get<std::string>()];
    }
    return slides;
  }

  std::filesystem::path tracePath;
};

TEST_F(Level1Bot, CompletesTheLevelWithinTwoMinutesOfGameTime) {
  ASSERT_TRUE(play(120)) << "still in " << engine().activeScene() << " at " << engine().clock.time() << " s";
  EXPECT_EQ(prefs().getInt("Level"), 1);
  EXPECT_EQ(prefs().getInt("Level1"), 1);
  EXPECT_EQ(loom::game(engine())._nameOfscene, "SelectionMode2");

  const std::map<std::string, int> expected{{"VacumeMachine", 1}, {"DustBrush", 1}, {"Nozzle", 1}, {"Wiper", 1}, {"Blur", 1}};
  EXPECT_EQ(exitSlides(), expected);
}

}  // namespace
