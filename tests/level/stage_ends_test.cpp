// Stage ends posted by the layers and tools: the level controller runs those of its own level
// in the frame they were posted, whether a contact posted them before the updates or an update
// posted them after the controller's, and drops those posted before its scene began; an end
// already waiting is not posted twice.
#include "core/game_session.h"
#include "level1_scene.h"

namespace leveltest {
namespace {

using loom::GameManager;
using loom::Operation;
using loom::StageEnd;

// Posts one stage end for level 1 from its first update, which runs after the controller's.
class LatePoster : public eng::Component {
 public:
  Operation operation = Operation::BrushOut;
  void onUpdate() override {
    if (posted_) return;
    posted_ = true;
    loom::game(engine()).manager.stageEnds.post(1, operation);
  }

 private:
  bool posted_ = false;
};

class StageEndsTest : public Level1Scene {};

TEST_F(StageEndsTest, TheControllerRunsItsLevelsEndsInTheFramePostedAndLeavesOthersWaiting) {
  runOpening();
  GameManager& game = loom::game(engine()).manager;
  game.stageEnds.post(2, Operation::BrushOut);
  game.stageEnds.post(1, Operation::VacumeOut);
  step();
  EXPECT_EQ(find("VacumeMoveObj"), nullptr) << "VacumeOut ran in the first frame after a contact posted it";
  EXPECT_EQ(game.stageEnds.pending(), (std::vector<StageEnd>{{2, Operation::BrushOut}}));

  runUntilDraggable("Brush");
  engine().create("Poster").add<LatePoster>();
  step();  // the poster starts and posts from its update, after the controller's
  EXPECT_EQ(game.stageEnds.pending().size(), 1u) << "only level 2's end waits";
  EXPECT_FALSE(draggable("Brush")) << "BrushOut ran in the frame an update posted it";
}

TEST_F(StageEndsTest, EndsPostedBeforeTheLevelWokeAreDropped) {
  loom::game(engine()).manager.stageEnds.post(1, Operation::VacumeOut);
  load(kSceneName);
  runOpening();
  step();
  EXPECT_TRUE(loom::game(engine()).manager.stageEnds.pending().empty());
  EXPECT_TRUE(draggable("VacumeMoveObj"));
}

// A spray gun over a full water layer posts SaprayOut in each fixed step of a frame; run twice,
// the stage would count twice.
TEST(StageEndsQueue, AnEndAlreadyWaitingIsNotPostedAgainAndOnceTakenMayBe) {
  loom::StageEnds ends;
  ends.post(1, Operation::SaprayOut);
  ends.post(1, Operation::SaprayOut);
  ends.post(2, Operation::SaprayOut);
  ends.post(1, Operation::BlurOut);
  EXPECT_EQ(ends.pending(), (std::vector<StageEnd>{{1, Operation::SaprayOut}, {2, Operation::SaprayOut}, {1, Operation::BlurOut}}));
  EXPECT_EQ(ends.take(1), (std::vector<Operation>{Operation::SaprayOut, Operation::BlurOut}));
  ends.post(1, Operation::SaprayOut);
  EXPECT_EQ(ends.take(1), (std::vector<Operation>{Operation::SaprayOut}));
  EXPECT_EQ(ends.pending(), (std::vector<StageEnd>{{2, Operation::SaprayOut}}));
}

}  // namespace
}  // namespace leveltest
