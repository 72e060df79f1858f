// Level 1 from the vacuum to the next button: every exit in turn, the completion step (which
// stores the level at once), and the keys and hand-over that Forward writes.
#include "core/game_session.h"
#include "frontend/LoadingMenu.h"
#include "level/level_dispatch.h"
#include "level1_scene.h"
#include "platform/packages/rate_prompt.h"

namespace leveltest {
namespace {

using loom::Operation;

class Level1Completion : public Level1Scene {
 protected:
  eng::SilentAudio& audio() { return backend_.silent; }

  // Each exit waits until the next tool is draggable, because the stages go on in tween callbacks
  // after the call returns. The last wait is for the next button, which comes with the end of the
  // blower's 0.5 s slide. A failed wait ends only this helper, so the checks of the calling test
  // still run.
  void playToTheEnd() {
    runOpening();
    loom::callLevelOperation(engine(), 1, Operation::VacumeOut);
    runUntilDraggable("Brush");
    loom::callLevelOperation(engine(), 1, Operation::BrushOut);
    runUntilDraggable("Watersapray");
    loom::callLevelOperation(engine(), 1, Operation::SaprayOut);
    runUntilDraggable("Wiper");
    loom::callLevelOperation(engine(), 1, Operation::WiperOut);
    runUntilDraggable("AirBlur");
    loom::callLevelOperation(engine(), 1, Operation::BlurOut);
    ASSERT_TRUE(runUntil([&] { return object("NextBtn").activeSelf(); }, 1));
  }
};

TEST_F(Level1Completion, TheVacuumTheSprayAndTheBlowerEachGetAThreadThatTheirStageEndRemoves) {
  runOpening();
  EXPECT_EQ(liveThreads(), 1);
  EXPECT_TRUE(threadFollows());
  loom::callLevelOperation(engine(), 1, Operation::VacumeOut);
  runUntilDraggable("Brush");
  EXPECT_EQ(liveThreads(), 0);
  EXPECT_FALSE(threadFollows());

  loom::callLevelOperation(engine(), 1, Operation::BrushOut);
  // The thread comes when the brush's 0.5 s slide out ends, and the spray needs another 0.5 s to
  // arrive. That gap is why the thread exists while the spray is not yet draggable.
  ASSERT_TRUE(runUntil([&] { return liveThreads() == 1; }, 1));
  EXPECT_NEAR(object("Brush").localPosition.x, 23.6f, 1e-4f) << "created once the brush has left, as the spray sets off";
  EXPECT_FALSE(draggable("Watersapray"));
  runUntilDraggable("Watersapray");
  loom::callLevelOperation(engine(), 1, Operation::SaprayOut);
  // One step is enough here: SaprayOut removes the thread itself, while VacumeOut leaves that to
  // Waiting1, 0.1 s later.
  step();
  EXPECT_EQ(liveThreads(), 0);
  EXPECT_FALSE(threadFollows());

  runUntilDraggable("Wiper");
  loom::callLevelOperation(engine(), 1, Operation::WiperOut);
  runUntilDraggable("AirBlur");
  EXPECT_EQ(liveThreads(), 1);
  loom::callLevelOperation(engine(), 1, Operation::BlurOut);
  runSeconds(1);
  EXPECT_EQ(liveThreads(), 1) << "the blower's thread stays after the level";
  EXPECT_TRUE(threadFollows());
  // VacumeOut set this value and no later stage changes it, so it outlasts the level. The next
  // opening puts it back to 0.
  EXPECT_EQ(loom::game(engine()).manager.LineDraw, 3);
}

// What each exit does to the sounds: its tool's sound object goes off at once, one loop channel
// of the sound manager is emptied, and the next tool's sound object comes on when it arrives.
struct ExitSounds {
  Operation exit;
  const char* soundOff;
  bool stopsOtherLoop;  // SoundManager's second loop channel rather than the first
  // Null for the last exit, which has no tool after it; the loop then skips the arrival checks.
  const char* nextTool;
  const char* soundOn;
};

TEST_F(Level1Completion, EachExitSilencesItsToolAndEmptiesItsLoopChannel) {
  const ExitSounds exits[] = {
      {Operation::VacumeOut, "VacumeSound", false, "Brush", "BrushSound"},
      {Operation::BrushOut, "BrushSound", false, "Watersapray", "ShowerSound"},
      {Operation::SaprayOut, "ShowerSound", true, "Wiper", "WiperSound"},
      {Operation::WiperOut, "WiperSound", false, "AirBlur", "AirBlurSound"},
      {Operation::BlurOut, "AirBlurSound", true, nullptr, nullptr},
  };
  loom::SoundManager& sounds = *loom::SoundManager::instance(engine());
  // Any clip that is not null would do, since the checks only ask whether a channel was emptied.
  const auto hum = sounds.LevelCompleteSound;
  runOpening();
  for (const ExitSounds& e : exits) {
    SCOPED_TRACE(e.soundOff);
    // The tool's sound and both channels are set again before each exit, so what is off afterwards
    // was turned off by this exit and not by an earlier one.
    object(e.soundOff).setActive(true);
    sounds.PlayLoop(hum);
    sounds.PlayOtherLoop(hum);
    loom::callLevelOperation(engine(), 1, e.exit);
    EXPECT_FALSE(object(e.soundOff).activeSelf());
    // The two checks form a pair: for VacumeOut the first channel must be empty and the second
    // must still hold its clip, and for SaprayOut the reverse.
    EXPECT_EQ(sounds.loopSource->clip == nullptr, !e.stopsOtherLoop);
    EXPECT_EQ(sounds.OtherloopSource->clip == nullptr, e.stopsOtherLoop);
    if (!e.nextTool) continue;
    EXPECT_FALSE(object(e.soundOn).activeSelf());
    runUntilDraggable(e.nextTool);
    EXPECT_TRUE(object(e.soundOn).activeSelf());
  }
}

TEST_F(Level1Completion, TheLastExitShowsTheNextButtonWhileTheBarIsStillFilling) {
  openPrefsFile();
  // One end-of-frame save now, and none after it: what is on disk at the next button is the
  // completion step's own save.
  prefs().saveInterval = 1e9;
  prefs().setInt("Seeded", 1);
  prefs().saveIfDue(engine().clock.realTime());
  playToTheEnd();
  EXPECT_FALSE(object("SkipLevel").activeSelf());
  EXPECT_FALSE(draggable("AirBlur"));
  EXPECT_TRUE(object("CleanCarpet").activeSelf());
  EXPECT_FALSE(object("WaterLayer").activeSelf());
  EXPECT_EQ(ads->interstitials, 1);
  EXPECT_EQ(audio().oneShots, 1) << "the level-complete jingle";
  EXPECT_TRUE(object("TaskComplete").get<eng::ParticleSystem>()->isPlaying());
  EXPECT_EQ(prefs().getInt(eng::RatePrompt::kEventsKey), 1);
  EXPECT_LT(barFill(), 1.0f);
  const nlohmann::json stored = storedPrefs();
  EXPECT_EQ(stored.value("Level", 0), 1) << "stored on disk as the level ends, before the next button: " << stored;
  EXPECT_EQ(stored.value("Level1", 0), 1);

  runSeconds(2.5);
  EXPECT_FLOAT_EQ(barFill(), 1.0f);
  EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(Level1Completion, TheNextButtonRecordsTheLevelAndLeavesForTheGridThroughTheLoadingScreen) {
  playToTheEnd();
  // The completion step stored the keys already; other values show when the next button's
  // routine writes them again.
  prefs().setInt("Level", 0);
  prefs().setInt("Level1", 0);
  loom::game(engine())._nameOfscene.clear();
  controller().NextFunction();
  EXPECT_EQ(audio().oneShots, 2) << "jingle, then the click";

  engine().clock.setTimeScale(0);
  runSeconds(1.0);
  EXPECT_EQ(prefs().getInt("Level"), 0) << "the wait runs on the scaled clock";
  EXPECT_EQ(engine().activeScene(), kSceneName);
  engine().clock.setTimeScale(1);

  // The second on the stopped clock counted for nothing. After 0.45 s of running time the keys are
  // still unwritten, and 0.1 s later they are written, which puts the wait between 0.45 s and 0.55
  // s.
  runSeconds(0.45);
  EXPECT_EQ(prefs().getInt("Level"), 0);
  EXPECT_EQ(engine().activeScene(), kSceneName);

  runSeconds(0.1);
  step();
  EXPECT_EQ(prefs().getInt("Level"), 1);
  EXPECT_EQ(prefs().getInt("Level1"), 1);
  EXPECT_EQ(loom::game(engine())._nameOfscene, "SelectionMode2");
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");

  // Until the grids exist, the loading screen fails to load the grid and stays.
  runSeconds(4.5);
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");
  EXPECT_TRUE(log().contains(eng::LogLevel::Error,
                             "Scene 'SelectionMode2' couldn't be loaded because it is not registered"));
}

// Six steps are 0.1 s, so the second press falls inside the first one's wait. The following 0.6 s
// is longer than the second press's own wait too, so a surviving second request would have shown
// up in addcount.
TEST_F(Level1Completion, PressingTheNextButtonTwiceWithinTheWaitLoadsOnce) {
  playToTheEnd();
  controller().NextFunction();
  step(6);
  controller().NextFunction();
  runSeconds(0.6);
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");
  EXPECT_EQ(prefs().getInt("Level1"), 1);
  EXPECT_EQ(loom::game(engine()).manager.addcount, 1) << "the second request died with the level scene";
}

}  // namespace
}  // namespace leveltest
