// When a level is complete every tool has gone, and its cord with it: no cord is drawn on the
// screen under the completion card and the next button. The soap-machine chain is the one that
// leaves a thread live behind a newer one (its spray's thread is not removed at its stage's end).
#include <gtest/gtest.h>

#include <algorithm>

#include "autoplay/bot.h"
#include "core/level_roster.h"
#include "scenes/level_scene_fixture.h"

namespace {

class CordsAtCompletion : public LevelSceneHarness {};

TEST_F(CordsAtCompletion, NoCordIsDrawnOnTheScreenOnceTheNextButtonShows) {
  for (const loom::LevelRow& row : loom::levelRoster()) {
    if (row.chain == loom::Chain::Scrap) continue;  // no tool of these levels has a cord
    SCOPED_TRACE("level " + std::to_string(row.level));
    loom::StageChainController* c = open(row.level);
    ASSERT_NE(c, nullptr);
    loom::autoplay::Bot bot(engine());
    ASSERT_TRUE(runUntil([&] { bot.feed(backend_.next); return c->NextBtn->activeInHierarchy(); }, 150))
        << "the next button never showed";
    step();
    const eng::Camera& camera = *engine().mainCamera();
    for (eng::SceneObject* thread : engine().findAllWithTag("Thread")) {
      const auto* line = thread->get<eng::LineRenderer>();
      if (!line || !line->isActiveAndEnabled()) continue;
      const auto onScreen = std::count_if(line->points.begin(), line->points.end(), [&](const eng::Vec3& p) {
        const eng::Vec3 s = camera.worldToScreen(p);
        return s.x > 0 && s.x < eng::kScreenWidth && s.y > 0 && s.y < eng::kScreenHeight;
      });
      EXPECT_EQ(onScreen, 0) << "points of a cord on the screen";
    }
  }
}

}  // namespace
