// Quick scene changes with drawing on: 200 scenes loaded through the loading screen, a few frames
// each, every frame drawn by the off-screen renderer. The process's resident memory and the bytes
// of the renderer's texture copies stay within 10 % of what they are once the first round of ten
// scenes has been shown.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/level_roster.h"
#include "core/scene_names.h"
#include "frontend/LoadingMenu.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine.h"
#include "scenes/game_sounds.h"
#include "scenes/image_cache.h"
#include "scenes/later_pictures.h"
#include "scenes/menu_kit.h"
#include "scenes/scenes.h"

namespace {

namespace scenes = loom::scenes;

constexpr int kLoads = 200;
constexpr double kGrowthAllowed = 1.10;
// Long frames: the loading screen's two 2-second halves take one frame each, so a pass through it
// is three frames, and the scene it loads is drawn twice (the frame that builds it and the next).
constexpr double kFrameTime = 2.0;
constexpr int kFramesInScene = 1;

double mib(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

struct Sample {
  std::size_t resident = 0, textureBytes = 0, pictureBytes = 0;
};

TEST(SceneChangeSoak, TwoHundredLoadsThroughTheLoadingScreenKeepMemoryAtTheLevelOfTheFirstTen) {
#if defined(LOOM_SANITIZED)
  GTEST_SKIP() << "200 drawn scene loads take about 150 s under the sanitizers; the normal build runs them";
#endif
  loom::registerLoadingScene();
  loom::registerMainMenuScene();
  loom::registerModeSelectionScene();
  loom::registerLevelGridScenes();
  loom::registerLevelScenes();
  eng::SdlBackend device{eng::SdlBackendOptions{.offscreen = true}};
  eng::Engine engine(device);
  engine.log.echo = false;

  // One round: every menu, each level grid and a level of every family.
  const std::vector<std::string> round{scenes::MainMenu,      scenes::levelScene(1),  scenes::ModeSelection,
                                       scenes::levelScene(7), scenes::NormalGrid,     scenes::levelScene(12),
                                       scenes::RoyalGrid,     scenes::levelScene(20), scenes::SpecialGrid,
                                       scenes::levelScene(loom::levelRoster().back().level)};
  std::vector<Sample> samples;
  for (int load = 0; load < kLoads; ++load) {
    const std::string& target = round[load % round.size()];
    loom::LoadingMenu::goTo(engine, target);
    engine.step(kFrameTime);
    ASSERT_EQ(engine.activeScene(), scenes::Loading);
    for (int frame = 0; frame < 10 && engine.activeScene() != target; ++frame) engine.step(kFrameTime);
    ASSERT_EQ(engine.activeScene(), target) << "load " << load + 1;
    for (int frame = 0; frame < kFramesInScene; ++frame) engine.step(kFrameTime);
    // What the scene left to the background is finished first, so that the figures do not
    // depend on how far the worker threads got on a busy machine.
    loom::kit::laterPictures().waitForWorker();
    loom::finishGameSounds();
    loom::menukit::finishBackgroundMusic();
    samples.push_back({residentBytes(), device.cachedTextureBytes(), loom::kit::imageCache().stats().bytes});
    ASSERT_GT(samples.back().textureBytes, 0u) << "the scene is drawn through texture copies";
  }

  const std::size_t firstRound = round.size();
  const Sample& level = samples[firstRound - 1];
  const Sample& last = samples.back();
  std::printf("after load %zu: resident %.1f MiB, texture copies %.1f MiB, pictures %.1f MiB\n", firstRound,
              mib(level.resident), mib(level.textureBytes), mib(level.pictureBytes));
  std::printf("after load %d: resident %.1f MiB, texture copies %.1f MiB, pictures %.1f MiB\n", kLoads,
              mib(last.resident), mib(last.textureBytes), mib(last.pictureBytes));

  // Load 10 and load 200 show the same scene at the same place of its round.
  EXPECT_LE(last.resident, level.resident * kGrowthAllowed);
  auto peakResident = [&](std::size_t from, std::size_t to) {
    std::size_t peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, samples[i].resident);
    return peak;
  };
  EXPECT_LE(peakResident(firstRound, samples.size()), peakResident(0, firstRound) * kGrowthAllowed);
  // Each scene holds no more copies than it did when it was first shown.
  for (std::size_t i = firstRound; i < samples.size(); ++i) {
    ASSERT_LE(samples[i].textureBytes, samples[i % firstRound].textureBytes * kGrowthAllowed)
        << "load " << i + 1 << ", " << round[i % firstRound];
  }
}

}  // namespace
