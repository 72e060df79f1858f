#include <gtest/gtest.h>

#include <map>

#include "core/scene_names.h"
#include "platform/backend/headless/null_backend.h"
#include "platform/engine.h"
#include "scenes/image_cache.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "core/level_roster.h"

namespace {

using loom::kit::ImageCache;

constexpr std::size_t kPictureBytes = 10 * 10 * 4;

// Draws 10 x 10 pictures and counts how often each key was drawn.
struct KeyedPainter {
  std::map<std::string, int> draws;
  std::function<art::Image()> of(const std::string& key) {
    return [this, key] {
      ++draws[key];
      return art::Image(10, 10);
    };
  }
  const art::Image& ask(ImageCache& cache, const std::string& key) { return cache.get(key, of(key)); }
};

TEST(ImageCache, AKeptPictureIsDrawnOnceAndCountedInBytes) {
  ImageCache cache(1 << 20);
  KeyedPainter painter;
  const art::Image* first = &painter.ask(cache, "floor");
  cache.sceneBuilt();
  cache.sceneStarting();
  EXPECT_EQ(&painter.ask(cache, "floor"), first);
  EXPECT_EQ(painter.draws["floor"], 1);
  const ImageCache::Stats stats = cache.stats();
  EXPECT_EQ(stats.bytes, kPictureBytes);
  EXPECT_EQ(stats.hits, 1);
  EXPECT_EQ(stats.misses, 1);
}

TEST(ImageCache, OverBudgetTheLeastRecentlyUsedIdlePicturesGoFirstAndTheNewScenesStay) {
  ImageCache cache(2 * kPictureBytes);
  KeyedPainter painter;
  for (const char* key : {"carpet-1", "floor", "carpet-2"}) painter.ask(cache, key);
  cache.sceneBuilt();  // its own three pictures stay although they exceed the budget
  EXPECT_EQ(cache.stats().entries, 3u);

  cache.sceneStarting();
  painter.ask(cache, "floor");     // used again by the next scene
  painter.ask(cache, "carpet-3");  // and its own carpet
  cache.sceneBuilt();
  EXPECT_EQ(cache.stats().entries, 2u);
  EXPECT_EQ(cache.stats().released, 2);
  EXPECT_EQ(cache.stats().bytes, 2 * kPictureBytes);

  for (const char* key : {"floor", "carpet-3"}) painter.ask(cache, key);
  painter.ask(cache, "carpet-1");  // released, so drawn again
  EXPECT_EQ(painter.draws["floor"], 1);
  EXPECT_EQ(painter.draws["carpet-3"], 1);
  EXPECT_EQ(painter.draws["carpet-1"], 2);
}

// When the next scene starts, large pictures that one scene alone asked for go at once; a
// picture asked for by a second scene (drawn again if it had gone) stays from then on, and small
// ones are left to the budget.
TEST(ImageCache, LargePicturesOneSceneAskedForGoWhenTheNextSceneStarts) {
  ImageCache cache(64u << 20);
  std::map<std::string, int> draws;
  auto ask = [&](const std::string& key) {
    const int side = key == "button" ? 10 : 512;  // 512 x 512 x 4 bytes: 1 MiB
    cache.get(key, [&, side] {
      ++draws[key];
      return art::Image(side, side);
    });
  };
  for (const char* key : {"floor", "carpet-1", "button"}) ask(key);
  cache.sceneBuilt();
  cache.sceneStarting();
  EXPECT_FALSE(cache.holds("carpet-1"));
  EXPECT_FALSE(cache.holds("floor")) << "one scene has asked for it so far";
  EXPECT_TRUE(cache.holds("button"));

  for (const char* key : {"floor", "carpet-2", "button"}) ask(key);
  cache.sceneBuilt();
  cache.sceneStarting();
  EXPECT_TRUE(cache.holds("floor")) << "asked for by two scenes";
  EXPECT_FALSE(cache.holds("carpet-2"));
  cache.sceneBuilt();
  cache.sceneStarting();
  EXPECT_TRUE(cache.holds("floor"));
  EXPECT_EQ(draws["floor"], 2);
  EXPECT_EQ(draws["button"], 1);
  EXPECT_EQ(cache.stats().released, 3);
}

TEST(ImageCache, ClearForgetsEverything) {
  ImageCache cache(1 << 20);
  KeyedPainter painter;
  painter.ask(cache, "a");
  cache.clear();
  EXPECT_EQ(cache.stats().bytes, 0u);
  painter.ask(cache, "a");
  EXPECT_EQ(painter.draws["a"], 2);
}

// The game's cache hears every scene the engine builds: visiting one scene after another keeps
// only what fits the budget.
TEST(ImageCache, TheGamesCacheReleasesWhenTheEngineHasBuiltAScene) {
  loom::kit::ImageCache& cache = loom::kit::imageCache();
  cache.clear();
  cache.setBudget(kPictureBytes);
  KeyedPainter painter;
  for (int i = 1; i <= 3; ++i)
    eng::SceneRegistry::add("CacheScene" + std::to_string(i), [&painter, i](eng::Engine&) {
      loom::kit::cachedImage("carpet-" + std::to_string(i), painter.of("carpet-" + std::to_string(i)));
    });
  eng::NullBackend backend;
  eng::Engine engine(backend);
  for (int i = 1; i <= 3; ++i) {
    engine.loadScene("CacheScene" + std::to_string(i));
    engine.step(1.0 / 60);
    EXPECT_EQ(cache.stats().entries, 1u) << "after scene " << i;
  }
  engine.loadScene("CacheScene1");
  engine.step(1.0 / 60);
  EXPECT_EQ(painter.draws["carpet-1"], 2);
  cache.clear();
  cache.setBudget(loom::kit::kImageBudget);
}

// The old scene's own large pictures are gone before the next scene is built, so that it is not
// built on top of them.
TEST(ImageCache, TheGamesCacheReleasesBeforeTheEngineBuildsTheNextScene) {
  loom::kit::ImageCache& cache = loom::kit::imageCache();
  cache.clear();
  bool heldWhileBuilding = true;
  eng::SceneRegistry::add("CacheLevel", [](eng::Engine&) {
    loom::kit::cachedImage("cache-level-carpet", [] { return art::Image(512, 512); });
  });
  eng::SceneRegistry::add("CacheMenu", [&](eng::Engine&) { heldWhileBuilding = cache.holds("cache-level-carpet"); });
  eng::NullBackend backend;
  eng::Engine engine(backend);
  for (const char* scene : {"CacheLevel", "CacheMenu"}) {
    engine.loadScene(scene);
    engine.step(1.0 / 60);
  }
  EXPECT_EQ(engine.activeScene(), "CacheMenu");
  EXPECT_FALSE(heldWhileBuilding);
  cache.clear();
}

// Start-up does not grow with the number of levels: registering every scene draws nothing, and
// building level 1 draws level 1's carpet alone among the carpets.
TEST(ImageCache, RegisteringTheLevelsDrawsNothingAndALevelDrawsOnlyItsOwnCarpet) {
  loom::kit::ImageCache& cache = loom::kit::imageCache();
  cache.clear();
  const long drawnBefore = cache.stats().misses;
  loom::registerLoadingScene();
  loom::registerLevelScenes();
  EXPECT_EQ(cache.stats().misses, drawnBefore);

  eng::NullBackend backend;
  eng::Engine engine(backend);
  engine.log.echo = false;
  engine.loadScene(loom::scenes::levelScene(1));
  engine.step(1.0 / 60);
  EXPECT_TRUE(cache.holds("carpet-1"));
  for (int level = 2; level <= static_cast<int>(loom::levelRoster().size()); ++level) EXPECT_FALSE(cache.holds("carpet-" + std::to_string(level))) << level;
  cache.clear();
}

}  // namespace
