// The game's own screens drawn with everything the drawer leaves out and keeps (covered and
// transparent layers, repeated frames, the settled layer) against the same draw lists drawn
// whole by a fresh renderer: every pixel must be the same.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoplay/bot.h"
#include "core/GameManager.h"
#include "core/scene_names.h"
#include "level/level_dispatch.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine.h"
#include "scenes/scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCompareEvery = 10;

// Draws every frame on one renderer that keeps what it drew, and every tenth frame also on a
// fresh one; counts the frames whose pictures differ.
class TwinDevice : public eng::Backend {
 public:
  loom::autoplay::Bot* bot = nullptr;
  int compared = 0, differing = 0, settledFrames = 0;

  void pollInput(eng::RawInput& out) override {
    out = eng::RawInput{};
    if (bot) bot->feed(out);
  }
  void present(const eng::DrawList& list) override {
    kept_.present(list);
    if (kept_.frameStats().copiedPixels > 0) ++settledFrames;
    if (++frames_ % kCompareEvery != 0) return;
    eng::SdlBackend fresh({.offscreen = true});
    fresh.present(list);
    std::vector<std::uint8_t> a, b;
    ASSERT_TRUE(kept_.readScreen(a));
    ASSERT_TRUE(fresh.readScreen(b));
    ++compared;
    if (a != b) ++differing;
  }
  bool readScreen(std::vector<std::uint8_t>& rgba) override { return kept_.readScreen(rgba); }
  eng::AudioDevice& audio() override { return kept_.audio(); }
  void vibrate(int) override {}
  bool openAddress(const std::string&) override { return false; }

 private:
  eng::SdlBackend kept_{{.offscreen = true}};
  int frames_ = 0;
};

class SceneFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    loom::GameManager::Instance().resetForTests();
    loom::registerMainMenuScene();
    loom::registerLevelScenes();
    engine_ = std::make_unique<eng::Engine>(device_);
    engine_->log.echo = false;
    engine_->prefs.setInt("Privacy", 1);
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step(kFrame);
  }
  void expectSamePictures() {
    EXPECT_GT(device_.compared, 0);
    EXPECT_EQ(device_.differing, 0) << "of " << device_.compared << " frames compared";
    EXPECT_GT(device_.settledFrames, 0) << "no frame came from the settled layer";
  }

  TwinDevice device_;
  std::unique_ptr<eng::Engine> engine_;
};

TEST_F(SceneFrames, TheIdleMainMenuIsDrawnAsAWholeListWouldBe) {
  engine_->loadScene(loom::scenes::MainMenu);
  run(120);
  expectSamePictures();
}

TEST_F(SceneFrames, Level1IsDrawnAsAWholeListWouldBeWhileTheBotCleansIt) {
  engine_->loadScene("CarpetCleaningScene");
  loom::autoplay::Bot bot(*engine_);
  device_.bot = &bot;
  // The opening and the vacuum's stage, then the brush's: waste pieces go, a dirt layer is stroked.
  run(420);
  loom::callLevelOperation(1, loom::Operation::VacumeOut);
  run(240);
  expectSamePictures();
}

}  // namespace
