// The game's own screens drawn with everything the drawer leaves out and keeps (covered and
// transparent layers, repeated frames, the settled layer, the changed rectangles redrawn into a
// window that keeps its framebuffer) against the same draw lists drawn whole on a fresh
// renderer of the same kind: every pixel must be the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/bot.h"
#include "backend/draw_fixtures.h"
#include "core/scene_names.h"
#include "level/level_dispatch.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine.h"
#include "scenes/scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCompareEvery = 10;
constexpr double kScreenPixels = double{eng::kScreenWidth} * eng::kScreenHeight;

// What draws the frames: the off-screen software renderer, or a window of the given size with
// SDL's GL renderer (see glWindow()).
struct Target {
  const char* name;
  bool window;
  int width = 0, height = 0;
  bool settles = true;  // the settled layer is used: a window of a size other than the screen's or half of it draws without
};

eng::SdlBackendOptions optionsFor(const Target& target) {
  return target.window ? eng::glWindow(target.width, target.height) : eng::SdlBackendOptions{.offscreen = true};
}

// The picture the target shows: the off-screen surface, or the window's framebuffer.
bool picture(eng::SdlBackend& device, const Target& target, std::vector<std::uint8_t>& rgba) {
  int width = 0, height = 0;
  return target.window ? device.readWindow(rgba, width, height) : device.readScreen(rgba);
}

// Draws every frame on one target that keeps what it drew, and every tenth frame also on a
// fresh one; counts the frames whose pictures differ.
class TwinDevice : public eng::Backend {
 public:
  explicit TwinDevice(const Target& target) : target_(target), kept_(optionsFor(target)) {}

  loom::autoplay::Bot* bot = nullptr;
  int compared = 0, differing = 0, settledFrames = 0, partFrames = 0;

  void pollInput(eng::RawInput& out) override {
    out = eng::RawInput{};
    if (bot) bot->feed(out);
  }
  bool present(const eng::DrawList& list) override {
    const bool changed = kept_.present(list);
    const eng::FrameStats& stats = kept_.frameStats();
    if (stats.copiedPixels > 0) ++settledFrames;
    if (stats.changed && stats.redrawnPixels < kScreenPixels) ++partFrames;
    if (++frames_ % kCompareEvery == 0) compareWithFresh(list);
    return changed;
  }
  bool readScreen(std::vector<std::uint8_t>& rgba) override { return kept_.readScreen(rgba); }
  eng::AudioDevice& audio() override { return kept_.audio(); }
  void vibrate(int) override {}
  bool openAddress(const std::string&) override { return false; }

 private:
  void compareWithFresh(const eng::DrawList& list) {
    eng::SdlBackend fresh(optionsFor(target_));
    fresh.present(list);
    std::vector<std::uint8_t> a, b;
    ASSERT_TRUE(picture(kept_, target_, a));
    ASSERT_TRUE(picture(fresh, target_, b));
    ++compared;
    if (a != b) ++differing;
  }

  Target target_;
  eng::SdlBackend kept_;
  int frames_ = 0;
};

class SceneFrames : public ::testing::TestWithParam<Target> {
 protected:
  void SetUp() override {
    if (GetParam().window && !eng::kGlWindows) GTEST_SKIP() << "no GL windows in the sanitizer build";
    loom::registerMainMenuScene();
    loom::registerLevelScenes();
    device_ = std::make_unique<TwinDevice>(GetParam());
    engine_ = std::make_unique<eng::Engine>(*device_);
    engine_->log.echo = false;
    engine_->prefs.setInt("Privacy", 1);
  }
  void TearDown() override {
    engine_.reset();
    device_.reset();
    unsetenv("SDL_VIDEODRIVER");
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step(kFrame);
  }
  void expectSamePictures() {
    EXPECT_GT(device_->compared, 0);
    EXPECT_EQ(device_->differing, 0) << "of " << device_->compared << " frames compared";
    if (GetParam().settles) {
      EXPECT_GT(device_->settledFrames, 0) << "no frame came from the settled layer";
    } else {
      EXPECT_EQ(device_->settledFrames, 0) << "frames came from a settled layer the window would draw otherwise";
    }
    // Only a window keeps its framebuffer: the software renderer's frames are drawn whole.
    if (GetParam().window) EXPECT_GT(device_->partFrames, 0) << "no frame redrew only what changed";
  }

  std::unique_ptr<TwinDevice> device_;
  std::unique_ptr<eng::Engine> engine_;
};

TEST_P(SceneFrames, TheIdleMainMenuIsDrawnAsAWholeListWouldBe) {
  engine_->loadScene(loom::scenes::MainMenu);
  run(120);
  expectSamePictures();
}

TEST_P(SceneFrames, TheMainMenuUnderThePrivacyNoticeIsDrawnAsAWholeListWouldBe) {
  engine_->prefs.setInt("Privacy", 0);
  engine_->loadScene(loom::scenes::MainMenu);
  run(120);
  expectSamePictures();
}

TEST_P(SceneFrames, Level1IsDrawnAsAWholeListWouldBeWhileTheBotCleansIt) {
  engine_->loadScene("CarpetCleaningScene");
  loom::autoplay::Bot bot(*engine_);
  device_->bot = &bot;
  // The opening and the vacuum's stage, then the brush's: waste pieces go, a dirt layer is stroked.
  run(420);
  loom::callLevelOperation(*engine_, 1, loom::Operation::VacumeOut);
  run(240);
  expectSamePictures();
}

INSTANTIATE_TEST_SUITE_P(Targets, SceneFrames,
                         ::testing::Values(Target{"offscreen", false}, Target{"window", true, 1080, 1920}),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

// Levels in a window the size of a phone's: the spray stage played by the bot to its end and on
// into the wiper's (the spray gun goes home with its hose, the wiper comes). Where the settled
// layer was copied into a changed rectangle while a texture's scale mode was set anew, the copy
// drew another texture there, and a dark strip stayed on the floor below the carpet.
class WindowSceneFrames : public SceneFrames {};

TEST_P(WindowSceneFrames, TheSprayStagesEndIsDrawnAsAWholeListWouldBe) {
  for (int level : {2, 11, 14}) {
    SCOPED_TRACE("level " + std::to_string(level));
    engine_->loadScene("CarpetCleaningScene" + std::to_string(level));
    loom::autoplay::Bot bot(*engine_);
    device_->bot = &bot;
    run(150);
    loom::callLevelOperation(*engine_, level, loom::Operation::BrushOut);
    loom::callLevelOperation(*engine_, level, loom::Operation::VacumeOut);
    run(600);
    device_->bot = nullptr;
  }
  expectSamePictures();
}

// The settings panel over a main menu whose draws have settled: the frame copies them from the
// settled layer, and the panel's switches and ribbon have edges through pixel centres.
TEST_P(WindowSceneFrames, TheSettingsPanelOverTheSettledMainMenuIsDrawnAsAWholeListWouldBe) {
  engine_->loadScene(loom::scenes::MainMenu);
  run(60);
  engine_->findIncludingInactive("SettingBtn")->get<eng::Button>()->click();
  run(60);
  expectSamePictures();
}

INSTANTIATE_TEST_SUITE_P(PhoneWindow, WindowSceneFrames,
                         ::testing::Values(Target{"window", true, 540, 960}, Target{"tallWindow", true, 412, 915, false}),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
