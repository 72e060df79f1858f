// Component lifecycle, frame order, references and scene loading.
#include <gmock/gmock.h>

#include "support/harness.h"

using namespace eng;

namespace {

// Writes component hooks down as "id:hook" strings and compares the sequences with the expected
// order, through creation, frames, scene loads and destruction. Recorders reach the running test's
// list through this one shared pointer, which the fixture sets after building the engine and
// clears only after taking it down. Hooks fired during the teardown thus still find a living list.
// Other cases use references that empty themselves, or lookups by name, to tell whether an object
// is gone. The last case builds its own engines to watch state through their destruction.
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
 public:
  // On an active object wake and enable run inside add, so the name must be passed here to appear
  // in them. Setting id afterwards suits inactive objects, or tests that clear the list first.
  explicit Recorder(std::string name = "") : id(std::move(name)) {}
  std::string id;
  void onWake() override { note("wake"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onLateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void note(const char* what) {
    // Without a list the hook is simply not noted.
    if (journal) journal->push_back(id + ":" + what);
  }
};

class LifecycleTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    journal = &events;
  }
  void TearDown() override {
    // Destroying the engine still runs disable and destroy hooks, so the pointer is cleared after
    // it, not before.
    Harness::TearDown();
    journal = nullptr;
  }
  std::vector<std::string> events;
};

TEST_F(LifecycleTest, WakeOnCreationStartBeforeFirstUpdateThenUpdateAndLateEveryFrame) {
  engine().create("A").add<Recorder>("A");
  EXPECT_THAT(events, testing::ElementsAre("A:wake", "A:enable"));
  step(2);
  EXPECT_THAT(events, testing::ElementsAre("A:wake", "A:enable", "A:start", "A:update", "A:late", "A:update", "A:late"));
}

TEST_F(LifecycleTest, InactiveObjectWakesAndStartsOnlyWhenActivated) {
  SceneObject& o = engine().create("B");
  // Deactivated before the component is added; otherwise add would wake it at once.
  o.setActive(false);
  o.add<Recorder>().id = "B";
  step();
  EXPECT_TRUE(events.empty());
  o.setActive(true);
  step();
  // No frame follows, so the disable hook has to run inside this call. Deactivation is not
  // destruction, hence no destroy entry.
  o.setActive(false);
  EXPECT_THAT(events, testing::ElementsAre("B:wake", "B:enable", "B:start", "B:update", "B:late", "B:disable"));
}

// The pinned frame order: input, load, start, physics, pointer, update, invocations/routines/
// tweens, late update, draw, free.
TEST_F(LifecycleTest, FrameOrderIsFixed) {
  // Logs one word for each stage of a frame it takes part in. Its routine, tween and invocation
  // are set up in the first frame so that all of them fall due in the second, the one compared.
  struct Probe : Component {
    std::vector<std::string>* log;
    Routine routine() {
      co_await NextFrame{};
      log->push_back("routine");
    }
    bool invoked = false;
    void onStart() override {
      log->push_back("start");
      startRoutine(routine());
      engine().tweens.moveLocal(object(), {1, 0, 0}, 0).onComplete([this] { log->push_back("tween"); });
    }
    void onContactStay(BoxCollider2D&) override { log->push_back("contact"); }
    void onPointerDown() override { log->push_back("pointer"); }
    void onUpdate() override { log->push_back("update"); }
    void onLateUpdate() override {
      log->push_back("late");
      // Made in late update, after this frame's invocations have run, so even a zero delay waits
      // for the next frame. The flag keeps later frames from queuing more.
      if (!invoked) invoke("Ping", 0, [this] { log->push_back("invoke"); });
      invoked = true;
    }
  };
  addMainCamera(engine());
  SceneObject& a = engine().create("A");
  auto& box = a.add<BoxCollider2D>();
  box.isTrigger = true;
  a.add<Probe>().log = &events;
  // This box spans 0.4 to 1.4 while the first spans -0.5 to 0.5: they overlap by 0.1, enough for a
  // contact, and the press at -0.3 meets only the first.
  engine().create("B").add<BoxCollider2D>().offset = {0.9f, 0};
  step();  // start; the routine, tween and invocation were made after this frame's step 7
  events.clear();
  press({-0.3f, 0});
  EXPECT_THAT(events, testing::ElementsAre("contact", "pointer", "update", "invoke", "routine", "tween", "late"));
}

TEST_F(LifecycleTest, RefEmptiesOnDestroyAndCallsThroughItDoNothing) {
  struct Counter : Component {
    int calls = 0;
    void poke() { ++calls; }
  };
  SceneObject& o = engine().create("C");
  auto& c = o.add<Counter>();
  Ref<Counter> ref = c.ref<Counter>();
  Ref<SceneObject> objRef = o.ref();
  // Reaches the component while it lives; the same call after the destruction has to be ignored.
  ref.call(&Counter::poke);
  EXPECT_EQ(c.calls, 1);
  engine().destroy(o);
  // Both references empty inside destroy, before a frame has freed the object.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objRef);
  ref.call(&Counter::poke);  // nothing happens, nothing crashes
  step();
  // Searches inactive objects too, so one that was merely switched off would still be found.
  EXPECT_EQ(engine().findIncludingInactive("C"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadDestroysTheOldSceneButKeepsObjectsMarkedToSurvive) {
  SceneRegistry::add("LifeOne", [](Engine& e) { e.create("One"); });
  SceneRegistry::add("LifeTwo", [](Engine& e) { e.create("Two"); });
  load("LifeOne");
  // Held as a reference because the load frees the object and a plain pointer would dangle.
  Ref<SceneObject> one = find("One")->ref();
  SceneObject& keeper = engine().create("Keeper");
  engine().keepAcrossLoads(keeper);
  Ref<SceneObject> kept = keeper.ref();
  load("LifeTwo");
  EXPECT_FALSE(one);
  EXPECT_TRUE(kept);
  EXPECT_NE(find("Two"), nullptr);
  EXPECT_EQ(engine().activeScene(), "LifeTwo");
}

TEST_F(LifecycleTest, UnknownSceneIsAnErrorAndTheCurrentSceneStays) {
  SceneRegistry::add("LifeStay", [](Engine& e) { e.create("Stay"); });
  load("LifeStay");
  EXPECT_FALSE(engine().loadScene("NoSuchScene"));
  // Gives a wrongly queued load the chance to take effect before the scene is checked.
  step();
  EXPECT_EQ(engine().activeScene(), "LifeStay");
  EXPECT_NE(find("Stay"), nullptr);
  ASSERT_FALSE(log().lines().empty());
  EXPECT_EQ(log().lines().back().level, LogLevel::Error);
  EXPECT_THAT(log().lines().back().text, testing::HasSubstr("NoSuchScene"));
}

TEST_F(LifecycleTest, ComponentsAddedOrDestroyedDuringUpdateAreSafe) {
  struct Spawner : Component {
    int frames = 0;
    void onUpdate() override {
      ++frames;
      // Adds an object and a component while the engine is going through its updates. The new
      // object spawns in its turn, so the lists keep growing during the walk.
      SceneObject& extra = engine().create("Extra");
      extra.add<Spawner>();
      // The victim carries a spawner too, so it can be the one that destroys itself from inside
      // its own update.
      if (auto* victim = engine().find("Victim")) engine().destroy(*victim);
    }
  };
  engine().create("Victim").add<Spawner>();
  engine().create("Root").add<Spawner>();
  step(3);
  EXPECT_EQ(engine().findIncludingInactive("Victim"), nullptr);
  // The root alone makes one object in each of three frames, so with itself at least four exist.
  EXPECT_GT(engine().objects().size(), 3u);
}

// Hooks that run while a scene is torn down may create objects and components; those belong
// to the old scene and go with it.
TEST_F(LifecycleTest, ObjectsMadeWhileASceneIsTornDownGoWithIt) {
  // Makes both kinds of latecomer from a destroy hook: a new object in the engine and a new
  // component on the object that is going.
  struct SpawnOnDestroy : Component {
    void onDestroy() override {
      engine().create("Spawned").add<Recorder>("Spawned");
      object().add<Recorder>("Late");
    }
  };
  SceneRegistry::add("TearOne", [](Engine& e) {
    // Eight of them add sixteen things during the teardown, so it has to cope with lists that grow
    // while it empties them.
    for (int i = 0; i < 8; ++i) e.create("Filler").add<SpawnOnDestroy>();
  });
  SceneRegistry::add("TearTwo", [](Engine& e) { e.create("Two"); });
  load("TearOne");
  load("TearTwo");
  EXPECT_EQ(find("Spawned"), nullptr);
  EXPECT_EQ(find("Filler"), nullptr);
  EXPECT_NE(find("Two"), nullptr);
  // A survivor would start in this frame and leave a start entry. Waking alone is allowed.
  step();
  EXPECT_THAT(events, testing::Not(testing::Contains(testing::HasSubstr(":start"))));
}

TEST_F(LifecycleTest, ChildrenAndComponentsGivenToADestroyedObjectGoWithIt) {
  SceneObject& parent = engine().create("Parent");
  engine().destroy(parent);
  // The parent is already destroyed but not yet freed, since no frame has run, so it can still be
  // handed a child and a component.
  SceneObject& child = engine().create("Child", &parent);
  Ref<SceneObject> childRef = child.ref();
  Ref<Recorder> late = parent.add<Recorder>("Late").ref<Recorder>();
  step(2);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(late);
  EXPECT_EQ(find("Child"), nullptr);
  EXPECT_THAT(events, testing::Not(testing::Contains("Late:start")));
}

TEST_F(LifecycleTest, DestroyingItsOwnObjectAgainFromADisableHookEndsEachComponentOnce) {
  // Calls destroy again from within the destroy in progress. The inner call must neither repeat
  // hooks nor disturb the outer one, which goes on to the other component.
  struct DestroySelfOnDisable : Recorder {
    void onDisable() override {
      Recorder::onDisable();
      engine().destroy(object());
    }
  };
  SceneObject& o = engine().create("Self");
  o.add<DestroySelfOnDisable>().id = "Self";
  o.add<Recorder>("Other");
  step();
  events.clear();
  engine().destroy(o);
  // Each component is disabled and destroyed before the next is touched, in the order they were
  // added.
  EXPECT_THAT(events, testing::ElementsAre("Self:disable", "Self:destroy", "Other:disable", "Other:destroy"));
}

TEST_F(LifecycleTest, RemovedComponentStopsAtOnce) {
  SceneObject& o = engine().create("R");
  auto& r = o.add<Recorder>();
  r.id = "R";
  step();
  // Drops the entries made so far, among them wake and enable, which were noted before the
  // component had its name.
  events.clear();
  o.remove(&r);
  step();
  EXPECT_THAT(events, testing::ElementsAre("R:disable", "R:destroy"));
  EXPECT_EQ(o.get<Recorder>(), nullptr);
}

}  // namespace

// The program's state of a run starts empty with each engine and is still there for the destroy
// hooks that run when the engine goes.
TEST(RunStateTest, EachEngineStartsAFreshOneThatOutlivesItsObjects) {
  struct Visits {
    int count = 0;
  };
  struct CountsOnDestroy : Component {
    std::vector<int>* seen = nullptr;
    // Runs while the engine is being destroyed, so it relies on the run state outliving the
    // objects. The result goes to a list outside the engine, where it can be read afterwards.
    void onDestroy() override { seen->push_back(++engine().runState.get<Visits>().count); }
  };
  // The backend and the list are declared before the loop and so outlive each engine, whose
  // destruction still writes to the list.
  NullBackend backend;
  std::vector<int> seen;
  for (int run = 0; run < 2; ++run) {
    Engine engine(backend);
    engine.log.echo = false;
    Visits& visits = engine.runState.get<Visits>();
    if (run == 0) visits.count = 10;
    // The engine is never stepped; its going out of scope at the end of the pass is what triggers
    // the destroy hook.
    engine.create("A").add<CountsOnDestroy>().seen = &seen;
    EXPECT_THROW(engine.runState.get<int>(), std::logic_error) << "the state is one type for the run";
  }
  // The first run goes from 10 to 11 and the second from 0 to 1; a state carried over would have
  // given 12.
  EXPECT_EQ(seen, (std::vector<int>{11, 1})) << "each run's own state, alive while its objects went";
}
