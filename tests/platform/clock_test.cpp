// Time scale, invocations, routines and tweens.
#include <cmath>
#include <functional>
#include <limits>

#include "support/harness.h"

using namespace eng;

namespace {

// Steps an engine through counted frames, 1/60 s each unless a case passes its own length, and
// checks on which frame invocations, routines and tweens finish. Where the work is made matters:
// made between frames, it is advanced by the very next frame; made inside an update, it starts
// counting with the frame after. Several cases end or destroy the owner midway and check that
// nothing of it runs later. The easing curves and the limits of the time scale are checked
// directly, without stepping an engine.
class ClockTest : public Harness {};

// Counts what reaches it, with one routine waiting on scaled time and one on real time for the
// same half second, so a stopped clock tells them apart.
struct Ticker : Component {
  int updates = 0, invoked = 0, scaledResumes = 0, realResumes = 0;
  void onUpdate() override { ++updates; }
  Routine scaled() {
    co_await Wait{0.5f};
    ++scaledResumes;
  }
  Routine real() {
    co_await WaitReal{0.5f};
    ++realResumes;
  }
};

TEST_F(ClockTest, TimeScaleZeroFreezesScaledWorkButNotUpdatesOrRealWaits) {
  SceneObject& o = engine().create("T");
  auto& t = o.add<Ticker>();
  auto& box = o.add<BoxCollider2D>();
  box.isTrigger = true;
  int contacts = 0;
  // Counts contact steps through a pointer to the test's own variable, which has to be set before
  // the first step.
  struct Touch : Component {
    int* n;
    void onContactStay(BoxCollider2D&) override { ++*n; }
  };
  o.add<Touch>().n = &contacts;
  // Both boxes lie at the origin and one is a trigger, so they touch from the start.
  engine().create("Other").add<BoxCollider2D>();
  step();
  // All the work is queued before the clock stops, so the frozen second has something pending of
  // each kind.
  t.invoke("Later", 0.2f, [&t] { ++t.invoked; });
  t.startRoutine(t.scaled());
  t.startRoutine(t.real());
  engine().tweens.moveLocal(o, {10, 0, 0}, 1);
  engine().clock.setTimeScale(0);
  const int contactsBefore = contacts;
  const int updatesBefore = t.updates;
  // Longer than the 0.2 s invocation and both 0.5 s waits, so anything still counting would have
  // finished.
  runSeconds(1);
  EXPECT_EQ(t.invoked, 0);
  EXPECT_EQ(t.scaledResumes, 0);
  EXPECT_EQ(t.realResumes, 1);
  EXPECT_EQ(contacts, contactsBefore);
  EXPECT_EQ(o.localPosition.x, 0);
  // A second holds 60 frames; one is allowed for rounding.
  EXPECT_GE(t.updates - updatesBefore, 59);
  engine().clock.setTimeScale(1);
  // Nothing advanced while frozen, so the tween still needs its full second. Contacts are counted
  // again before it carries the box away.
  runSeconds(1.05);
  EXPECT_EQ(t.invoked, 1);
  EXPECT_EQ(t.scaledResumes, 1);
  EXPECT_FLOAT_EQ(o.localPosition.x, 10);
  EXPECT_GT(contacts, contactsBefore);
}

TEST_F(ClockTest, InvocationRunsAfterItsDelayAndIsDroppedWithItsComponent) {
  SceneObject& a = engine().create("A");
  auto& t = a.add<Ticker>();
  SceneObject& b = engine().create("B");
  auto& gone = b.add<Ticker>();
  // A local and not a member of the component, because the component is freed before the count is
  // read.
  int goneCalls = 0;
  t.invoke("Tick", 0.4f, [&t] { ++t.invoked; });
  gone.invoke("Tick", 0.1f, [&goneCalls] { ++goneCalls; });
  engine().destroy(b);
  // 23 frames come to about 0.383 s, short of the 0.4 s delay but well past the 0.1 s of the
  // destroyed component's invocation.
  step(23);
  EXPECT_EQ(t.invoked, 0);
  step(1);  // 24 frames of 1/60 s are exactly 0.4 s
  EXPECT_EQ(t.invoked, 1);
  EXPECT_EQ(goneCalls, 0);
}

// A routine may end its own component (destroy its object, remove it, stop its routines) and
// go on to its next wait; it is never resumed again and its locals are released by the frame's
// end. Its sibling routine stops as well.
TEST_F(ClockTest, RoutineThatEndsItsOwnComponentStopsAtItsNextWait) {
  // Lives in the test, outside the component, so it can still be read and written once the
  // component has ended.
  struct Counts {
    int stage = 0, siblingResumes = 0, heldAlive = 0;
  };
  // Its destructor shows whether the routine's locals were released: the count falls back to 0
  // only when the suspended routine itself is destroyed.
  struct Held {
    int* alive;
    explicit Held(int* n) : alive(n) { ++*alive; }
    ~Held() { --*alive; }
  };
  struct Ender : Component {
    Counts* counts = nullptr;
    std::function<void(Ender&)> end;
    Routine run() {
      // Copied into the routine because code after the ending must not reach through the
      // component's members.
      Counts* n = counts;
      co_await NextFrame{};
      // The routine ends its owner while it is itself running. The lines up to the next wait are
      // still executed, so stage reaches 1.
      end(*this);
      Held held(&n->heldAlive);
      ++n->stage;
      co_await Wait{0.1f};
      ++n->stage;
    }
    Routine sibling() {
      Counts* n = counts;
      for (;;) {
        co_await NextFrame{};
        ++n->siblingResumes;
      }
    }
  };
  const std::vector<std::function<void(Ender&)>> endings = {
      [](Ender& c) { c.engine().destroy(c.object()); },
      [](Ender& c) { c.object().remove(&c); },
      [](Ender& c) { c.stopAllRoutines(); },
  };
  for (std::size_t i = 0; i < endings.size(); ++i) {
    Counts counts;
    auto& c = engine().create("Ender").add<Ender>();
    c.counts = &counts;
    c.end = endings[i];
    // Started first, so the sibling may resume once before the other routine ends both. Its count
    // is therefore sampled after that frame, not compared with a fixed number.
    c.startRoutine(c.sibling());
    c.startRoutine(c.run());
    step(1);
    EXPECT_EQ(counts.stage, 1) << i;
    EXPECT_EQ(counts.heldAlive, 0) << i;
    const int siblingAfter = counts.siblingResumes;
    // Ten frames are about 0.167 s, beyond the 0.1 s wait, so a routine still alive would raise
    // stage to 2.
    step(10);
    EXPECT_EQ(counts.stage, 1) << i;
    EXPECT_EQ(counts.siblingResumes, siblingAfter) << i;
  }
}

TEST_F(ClockTest, TweenCompletesOnceWithCallbackAndEasesFromTheCurrentValue) {
  SceneObject& o = engine().create("M");
  o.localPosition = {2, 0, 0};
  int done = 0;
  engine().tweens.moveLocal(o, {4, 0, 0}, 0.5f).ease(Ease::Linear).onComplete([&] { ++done; });
  step(15);  // made outside a frame, so the first frame already advances it: halfway
  EXPECT_NEAR(o.localPosition.x, 3, 1e-3);
  // Brings the total to 35 frames where 30 complete the tween; the spare five would expose a
  // repeated callback.
  step(20);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(o.localPosition.x, 4);
}

// A step of n frames' length ends on the n-th frame after the one that made it, whether it is a
// tween, a scaled wait or an invocation, at every frame rate; a tween made by a completion ends
// exactly its own length later.
TEST_F(ClockTest, TweensWaitsAndInvocationsOfNFramesEndOnTheNthFrame) {
  // Starts a tween, a routine and an invocation of equal length in one update and notes the frame
  // on which each ends. The value -1 means not yet, and madeAt also keeps later updates from
  // starting them again.
  struct Timer : Component {
    double seconds = 0;
    long madeAt = -1, tweenEnded = -1, chainedEnded = -1, waitEnded = -1, invokeEnded = -1;
    long frame() { return engine().clock.frame(); }
    Routine wait() {
      co_await Wait{seconds};
      waitEnded = frame();
    }
    void onUpdate() override {
      if (madeAt >= 0) return;
      madeAt = frame();
      engine().tweens.moveLocal(object(), {1, 0, 0}, static_cast<float>(seconds)).onComplete([this] {
        tweenEnded = frame();
        // Made while tweens are being advanced. Had it also counted the current frame, it would
        // end one frame early.
        engine().tweens.scale(object(), {2, 2, 2}, 0.5f).onComplete([this] { chainedEnded = frame(); });
      });
      startRoutine(wait());
      invoke("Ended", static_cast<float>(seconds), [this] { invokeEnded = frame(); });
    }
  };
  struct Case {
    int framesPerSecond;
    double seconds;
    long frames;
  };
  // Each length is a whole number of frames, such as 1.5 s at 50 frames a second giving 75, so an
  // error of a single frame shows.
  const Case cases[] = {{60, 1, 60}, {60, 1.5, 90}, {60, 2, 120}, {50, 1, 50}, {50, 1.5, 75},
                        {50, 2, 100}, {30, 1, 30}, {30, 1.5, 45}, {30, 2, 60}};
  for (const Case& c : cases) {
    auto& timer = engine().create("Timer").add<Timer>();
    timer.seconds = c.seconds;
    const double dt = 1.0 / c.framesPerSecond;
    // Three seconds more than the tested length, leaving room for the chained half second and for
    // anything that ends late.
    for (int i = 0; i < 3 * c.framesPerSecond + c.frames; ++i) engine().step(dt);
    const std::string at = std::to_string(c.seconds) + " s at 1/" + std::to_string(c.framesPerSecond);
    EXPECT_EQ(timer.tweenEnded - timer.madeAt, c.frames) << at;
    EXPECT_EQ(timer.waitEnded - timer.madeAt, c.frames) << at;
    EXPECT_EQ(timer.invokeEnded - timer.madeAt, c.frames) << at;
    EXPECT_EQ(timer.chainedEnded - timer.tweenEnded, c.framesPerSecond / 2) << at;
    // Exact equality: the last frame must set the target value itself, not a sum of rounded steps.
    EXPECT_EQ(timer.object().localPosition.x, 1) << at;
    engine().destroy(timer.object());
  }
}

TEST_F(ClockTest, TweenDiesSilentlyWithItsTarget) {
  SceneObject& o = engine().create("Gone");
  bool called = false;
  engine().tweens.scale(o, {0, 0, 0}, 0.2f).onComplete([&] { called = true; });
  // One frame gets the tween under way before its target goes; the 30 frames after that exceed its
  // 0.2 s.
  step();
  engine().destroy(o);
  step(30);
  EXPECT_FALSE(called);
  EXPECT_EQ(engine().tweens.running(), 0u);
}

TEST_F(ClockTest, BadDurationsBehaveAsZero) {
  // A NaN fails ordinary comparisons and an infinite length would never end, so both need their
  // own handling. All three must jump to the target and still report completion.
  for (float d : {-1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    SceneObject& o = engine().create("Bad");
    bool called = false;
    engine().tweens.moveLocal(o, {5, 5, 0}, d).onComplete([&] { called = true; });
    step(2);
    EXPECT_TRUE(called) << d;
    EXPECT_EQ(o.localPosition, (Vec3{5, 5, 0})) << d;
  }
}

TEST_F(ClockTest, RotateTakesTheShortestWay) {
  SceneObject& o = engine().create("Rot");
  o.localEuler = {0, 0, 350};
  engine().tweens.rotate(o, {0, 0, 10}, 0.2f).ease(Ease::Linear);
  // From 350 to 10 the short way is 20 degrees upwards, so halfway reads 360, where the long way
  // would read 180. The angle is not wrapped to 0.
  step(6);  // halfway
  EXPECT_NEAR(o.localEuler.z, 360, 0.01);
}

TEST_F(ClockTest, EasingsStartAtZeroEndAtOne) {
  for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutElastic, Ease::InElastic, Ease::OutBounce}) {
    EXPECT_FLOAT_EQ(evaluate(e, 0), 0) << easeName(e);
    EXPECT_FLOAT_EQ(evaluate(e, 1), 1) << easeName(e);
  }
  EXPECT_GT(evaluate(Ease::OutElastic, 0.2f), 1.0f);  // overshoots
  EXPECT_LT(evaluate(Ease::InElastic, 0.8f), 0.0f);   // winds up below the start
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

// Values inside the curves, from the classic formulas (elastic: period 0.3, amplitude 1), so
// that a curve swapped for another one shows; the bounce points lie on each of its four arcs.
TEST(Easings, FollowTheirCurvesBetweenTheEnds) {
  struct Case {
    Ease ease;
    float t, value;
  };
  // OutQuad is 1 - (1 - t)², so 0.25 gives 1 - 0.5625 = 0.4375. InElastic mirrors OutElastic as 1
  // - out(1 - t): at 0.8 it is 1 - 1.125 = -0.125.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::OutQuad, 0.25f, 0.4375f}, {Ease::OutQuad, 0.5f, 0.75f}, {Ease::OutQuad, 0.8f, 0.96f},
      {Ease::OutBounce, 0.2f, 0.3025f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.8f, 0.94f}, {Ease::OutBounce, 0.95f, 0.984531f},
      {Ease::OutElastic, 0.1f, 1.25f}, {Ease::OutElastic, 0.2f, 1.125f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutElastic, 0.75f, 1.005524f},
      {Ease::InElastic, 0.25f, -0.005524f}, {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::InElastic, 0.8f, -0.125f}, {Ease::InElastic, 0.9f, -0.25f},
  };
  for (const Case& c : cases) EXPECT_NEAR(evaluate(c.ease, c.t), c.value, 1e-4f) << easeName(c.ease) << " at " << c.t;
}

TEST_F(ClockTest, ATweenThatNamesNoEasingEasesOut) {
  SceneObject& o = engine().create("M");
  engine().tweens.moveLocal(o, {4, 0, 0}, 0.5f);
  step(15);  // halfway, as in the linear tween above
  // At half time OutQuad has covered 1 - 0.5² = 0.75 of the way, so x is 3; a linear tween would
  // be at 2.
  EXPECT_NEAR(o.localPosition.x, 4 * 0.75f, 1e-3);
}

}  // namespace

namespace {

TEST(ClockScale, BadTimeScalesStopTheClockOrAreCapped) {
  struct Case {
    float requested, kept;
  };
  // Negative and NaN requests become 0, an infinite one is capped at 100, and an ordinary 0.5
  // passes unchanged.
  for (Case c : {Case{-1, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{0.5f, 0.5f},
                 Case{std::numeric_limits<float>::infinity(), 100}}) {
    eng::Clock clock;
    clock.setTimeScale(c.requested);
    EXPECT_EQ(clock.timeScale(), c.kept) << c.requested;
  }
}

}  // namespace
