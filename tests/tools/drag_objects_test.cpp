// Dragging a tool: grip point, held look, return home, the lock and the blocking panels, and
// the per-kind looks by level.
#include <cmath>

#include "tool_scene.h"
#include "tools/SoundingWorkinfg.h"

namespace tooltest {
namespace {

using eng::Vec2;
using eng::Vec3;

// Drives a draggable tool with simulated fingers and checks where it goes and which looks and
// sounds change. A test builds a tool, makes it draggable, which records its home position and
// sorting order, then presses, moves and releases. While held the tool follows the finger; a
// release sets `check`, and from then on each frame glides it home unless `mainCheck` locks it.
// The blocked cases put a panel or the lock in the way, and a table of names, tags and levels
// covers the animation, children, particles and tilt.
class DragTest : public ToolScene {};

TEST_F(DragTest, OffCentrePressKeepsTheGripPointUnderTheFinger) {
  eng::SceneObject& brush = tool("Tool", {2, 1, 0});
  makeDraggable(brush);

  // The press lands 0.3 right of and 0.2 below the centre, and that offset must last for the whole
  // drag. With the finger at (-1.7, 3.8) the tool therefore sits at (-2, 4).
  press({2.3f, 0.8f});
  EXPECT_EQ(brush.get<eng::SpriteRenderer>()->sortingOrder, 30);
  EXPECT_TRUE(brush.get<eng::BoxCollider2D>()->isTrigger);
  moveTo({-1.7f, 3.8f});
  expectNear(brush.position(), {-2, 4, 0});
  moveTo({0.3f, -2.2f});
  expectNear(brush.position(), {0, -2, 0});
}

// Scripted fingers reach the tool as a touch screen's do: the finger that went down first drags
// it; a second finger moving or lifting elsewhere neither moves nor drops it; when the first
// lifts, the tool is let go and glides home although the second is still down.
TEST_F(DragTest, TheFirstFingerDragsAndASecondOneNeitherMovesNorDropsTheTool) {
  eng::SceneObject& brush = tool("Tool", {2, 1, 0});
  auto& drag = makeDraggable(brush);
  // Times count from the start of the script. The checks below fall at about 0.05, 0.2, 0.3 and
  // 0.45 s, so each one sees the events before it and none of those still to come.
  playScript(R"({"t":0.01,"type":"down","finger":0,"world":[2.3,0.8]}
{"t":0.01,"type":"down","finger":1,"world":[-4,-6]}
{"t":0.01,"type":"move","finger":1,"world":[-3,-7]}
{"t":0.01,"type":"move","finger":0,"world":[-1.7,3.8]}
{"t":0.1,"type":"up","finger":1}
{"t":0.2,"type":"move","finger":0,"world":[0.3,-2.2]}
{"t":0.3,"type":"down","finger":1,"world":[-4,-6]}
{"t":0.4,"type":"up","finger":0}
)");
  step(3);  // finger 0 presses, finger 1 presses, both move
  expectNear(brush.position(), {-2, 4, 0});
  // `check` is false during a hold and true after the release, when it lets the glide home run.
  EXPECT_FALSE(drag.check) << "held";
  runSeconds(0.15);  // finger 1 lifted
  EXPECT_FALSE(drag.check) << "still held by finger 0";
  runSeconds(0.1);
  // The move at 0.2 s came after finger 1 had lifted, so this shows that finger 0 still drags with
  // its original grip offset.
  expectNear(brush.position(), {0, -2, 0});
  runSeconds(0.15);  // finger 1 down again, away from the tool, then finger 0 lifts
  EXPECT_TRUE(drag.check) << "let go";
  EXPECT_EQ(brush.get<eng::SpriteRenderer>()->sortingOrder, 5);
  // The glide only approaches home and never lands in one jump at this frame rate, hence the
  // looser tolerance.
  runSeconds(2);
  expectNear(brush.position(), {2, 1, 0}, 0.01f);
}

TEST_F(DragTest, ReleaseRestoresTheLookAndGlidesHomeWithoutOvershooting) {
  eng::SceneObject& brush = tool("Tool", {2, 1, 0});
  auto& drag = makeDraggable(brush);
  // Pressing the exact centre leaves no grip offset, so the tool goes to precisely (-3, -5).
  press({2, 1});
  moveTo({-3, -5});
  release();
  EXPECT_EQ(brush.get<eng::SpriteRenderer>()->sortingOrder, 5);
  EXPECT_FALSE(brush.get<eng::BoxCollider2D>()->isTrigger);
  EXPECT_TRUE(drag.check);

  // Exponential approach: each 1/60 s frame keeps 1 - 10/60 of the remaining way.
  float distance = (brush.position() - drag.OrgPos).length();
  // The way home starts at about 7.81 units and shrinks to 5/6 each frame: 6.51, then 5.42, and
  // about 0.00014 after 60 frames. Keeping x between -3 and 2 rules out passing home on the way.
  for (int frame = 0; frame < 60; ++frame) {
    step();
    const Vec3 p = brush.position();
    const float now = (p - drag.OrgPos).length();
    EXPECT_NEAR(now, distance * (1 - 10.0f / 60), 1e-3f);
    EXPECT_GE(p.x, -3.0f - 1e-4f);
    EXPECT_LE(p.x, 2.0f + 1e-4f);
    distance = now;
  }
  EXPECT_LT(distance, 0.01f);
}

TEST_F(DragTest, LongFramesJumpHomeAtOnce) {
  eng::SceneObject& brush = tool("Tool", {2, 1, 0});
  makeDraggable(brush);
  press({2, 1});
  moveTo({-3, -5});
  release();
  // Steps the engine directly to choose the frame length. At 0.1 s the share covered is 10 * 0.1 =
  // 1, the whole remaining way, so the tool arrives in one frame.
  engine().step(0.1);
  expectNear(brush.position(), {2, 1, 0}, 1e-5f);
}

TEST_F(DragTest, AFreshToolStaysWhereItIsUntilReleasedOnce) {
  eng::SceneObject& brush = tool("Tool", {2, 1, 0});
  makeDraggable(brush);
  // Moved by code and not by a finger. Without a release there is no glide, so 30 frames must not
  // pull the tool back to (2, 1).
  brush.localPosition = {4, 4, 0};
  step(30);
  expectNear(brush.position(), {4, 4, 0});
}

TEST_F(DragTest, HomeAndSortingOrderAreTakenWhenTheBehaviourStarts) {
  eng::SceneObject& brush = tool("Tool", {2, 1, 0});
  auto& first = makeDraggable(brush);
  EXPECT_EQ(loom::DragObjects::instance(engine()).get(), &first);
  // Position and order are changed while no drag behaviour is attached, so the second one can only
  // have read them when it started. The shared instance must also move on to the new behaviour.
  brush.remove<loom::DragObjects>();
  brush.localPosition = {-1, 2, 0};
  brush.get<eng::SpriteRenderer>()->sortingOrder = 8;
  auto& second = makeDraggable(brush);
  EXPECT_EQ(loom::DragObjects::instance(engine()).get(), &second);
  expectNear(second.OrgPos, {-1, 2, 0});
  EXPECT_EQ(second.orgOrder, 8);
}

TEST_F(DragTest, TheLockStopsTheReturnMotion) {
  eng::SceneObject& brush = tool("Tool", {2, 1, 0});
  auto& drag = makeDraggable(brush);
  press({2, 1});
  moveTo({-3, -5});
  release();
  // Set after the release but before the next frame, so the glide is already due and the lock
  // alone holds it back.
  drag.mainCheck = true;
  const Vec3 at = brush.position();
  step(20);
  expectNear(brush.position(), at);
}

// Popup and Skip block through an active object with that tag anywhere in the scene; Lock blocks
// through the tool's own flag.
enum class Blocker { Popup, Skip, Lock };

class BlockedDragTest : public DragTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(BlockedDragTest, InputLeavesTheToolButDownBoolRisesAndReleaseSilences) {
  eng::SceneObject& brush = tool("Tool", {2, 1, 0});
  auto& drag = makeDraggable(brush);
  // The hum sits on an object of its own, not on the tool, so the release has to reach it without
  // going through the tool's children.
  auto& sounding = engine().create("sound").add<loom::SoundingWorkinfg>();
  auto& hum = sounding.object().add<eng::AudioSource>();
  hum.clip = clip;
  hum.loop = true;
  sounding.check = hum.ref<eng::AudioSource>();
  // Both loop channels are started beforehand so that the release has something to silence.
  loom::SoundManager::instance(engine())->PlayLoop(clip);
  loom::SoundManager::instance(engine())->PlayOtherLoop(clip);
  step();

  switch (GetParam()) {
    // The panels stand at (8, 8), well away from the tool and the finger. Their presence blocks
    // the drag, not an overlap.
    case Blocker::Popup: sprite("panel", {8, 8, 0}, "POPUP"); break;
    case Blocker::Skip: sprite("offer", {8, 8, 0}, "Skip"); break;
    case Blocker::Lock: drag.mainCheck = true; break;
  }
  hum.play();
  press({2, 1});
  // Order 30 would mean the tool had been picked up; it has to keep its resting 5.
  EXPECT_EQ(brush.get<eng::SpriteRenderer>()->sortingOrder, 5);
  for (int frame = 0; frame < 5; ++frame) {
    // The finger travels from x = -2 to -6. `DownBool` reports a finger that is down and moving,
    // even though the tool ignores it.
    moveTo({-2.0f - static_cast<float>(frame), 0});
    EXPECT_TRUE(drag.DownBool);
  }
  expectNear(brush.position(), {2, 1, 0});
  EXPECT_TRUE(animationOn(brush));
  release();
  EXPECT_FALSE(drag.DownBool);
  EXPECT_FALSE(hum.isPlaying());
  EXPECT_FALSE(loopChannel().isPlaying());
  EXPECT_FALSE(otherLoopChannel().isPlaying());
  // No glide is armed, since the tool was never picked up and has nowhere to return from.
  EXPECT_FALSE(drag.check);
}

INSTANTIATE_TEST_SUITE_P(Blockers, BlockedDragTest, ::testing::Values(Blocker::Popup, Blocker::Skip, Blocker::Lock));

TEST_F(DragTest, AHiddenPanelDoesNotBlock) {
  eng::SceneObject& brush = tool("Tool", {2, 1, 0});
  makeDraggable(brush);
  // Only the tag of an active object counts, so the drag works as if the panel were not there.
  sprite("panel", {8, 8, 0}, "POPUP").setActive(false);
  press({2, 1});
  moveTo({0, 0});
  expectNear(brush.position(), {0, 0, 0});
}

// The looks each tool kind switches on press and release, by level.
enum class Effect { None, Bubbles, Dust, Water, ChildThreeParticles };

// One row of the table: which tool on which level, then the expected state after 0.6 s of holding
// and again 0.6 s after the release.
struct KindCase {
  const char* name;
  const char* tag;
  int level;
  bool animationHeld, animationReleased;
  Effect effect;  // running while held, stopped after release (child-3 particles keep running)
  // Indices of the active children written as digits, so "12" means children 1 and 2 and an empty
  // string means none.
  const char* childrenHeld;
  const char* childrenReleased;
  // Rotation about z in degrees while held. After the release it must be back at 0 for every kind.
  float tiltHeld;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name << "/" << c.tag << " on level " << c.level; }

class ToolKindTest : public DragTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  // Bubbles, dust and water belong to the level's controller, while the last effect lives on the
  // tool's own child 3. Null stands for a kind without particles.
  eng::ParticleSystem* effect(StubLevel& level, eng::SceneObject& t, Effect e) {
    switch (e) {
      case Effect::Bubbles: return level.BubbleParticle.get();
      case Effect::Dust: return level.DustParticle.get();
      case Effect::Water: return level.WaterParticle.get();
      case Effect::ChildThreeParticles: return t.child(3)->get<eng::ParticleSystem>();
      case Effect::None: return nullptr;
    }
    // Reached by no listed value; it gives the function a result on every path.
    return nullptr;
  }
};

TEST_P(ToolKindTest, PressAndReleaseSwitchTheLooks) {
  const KindCase& c = GetParam();
  StubLevel& level = playLevel(c.level);
  eng::SceneObject& t = tool(c.name, {2, 1, 0});
  t.tag = c.tag;
  // Every kind gets this system, also those that must leave it alone, so that it can be counted in
  // each case.
  t.child(3)->add<eng::ParticleSystem>();
  makeDraggable(t);
  eng::ParticleSystem* expected = effect(level, t, c.effect);
  // Counts the running systems among all four. Together with the check on the expected one, a
  // count of 1 proves that no other effect was started.
  auto playing = [&] {
    int n = 0;
    for (auto* ps : {level.BubbleParticle.get(), level.DustParticle.get(), level.WaterParticle.get(),
                     t.child(3)->get<eng::ParticleSystem>()})
      n += ps->isPlaying();
    return n;
  };

  press({2, 1});
  // Gives the tilt time to finish before it is read, both here and after the release.
  runSeconds(0.6);
  EXPECT_EQ(animationOn(t), c.animationHeld);
  EXPECT_EQ(activeChildren(t), c.childrenHeld);
  EXPECT_NEAR(t.localEuler.z, c.tiltHeld, 1e-3f);
  if (expected) {
    EXPECT_TRUE(expected->isPlaying());
  }
  EXPECT_EQ(playing(), expected ? 1 : 0);

  release();
  runSeconds(0.6);
  EXPECT_EQ(animationOn(t), c.animationReleased);
  EXPECT_EQ(activeChildren(t), c.childrenReleased);
  EXPECT_NEAR(t.localEuler.z, 0, 1e-3f);
  // The child-3 particles outlive the release, so only the other kinds must end with nothing
  // playing.
  if (c.effect == Effect::ChildThreeParticles) {
    EXPECT_TRUE(expected->isPlaying());
  } else {
    EXPECT_EQ(playing(), 0);
  }
}

// Most kinds go by name, several also by level: UpperSide bubbles on level 2 but not on 1, and
// SoapUpperSide on 10 but not on 2. Piece is picked by its Break tag. Spoon matches no special
// kind and keeps its animation running throughout.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ToolKindTest,
    ::testing::Values(
        KindCase{"UpperSide", "Untagged", 2, false, true, Effect::Bubbles, "3", "", 0},
        KindCase{"UpperSide", "Untagged", 1, false, true, Effect::None, "", "", 0},
        KindCase{"SoapUpperSide", "Untagged", 10, false, true, Effect::Bubbles, "3", "", 0},
        KindCase{"SoapUpperSide", "Untagged", 2, false, true, Effect::None, "", "", 0},
        KindCase{"DustBrush", "Untagged", 1, false, true, Effect::Dust, "", "", 0},
        KindCase{"DustBrush", "Untagged", 24, false, true, Effect::Dust, "", "", 0},
        KindCase{"Nozzle", "Untagged", 5, false, true, Effect::Water, "", "", 0},
        KindCase{"Nozzle", "Untagged", 11, false, true, Effect::Water, "4", "3", 45},
        KindCase{"Wiper", "Untagged", 1, false, true, Effect::None, "", "", 0},
        KindCase{"Blur", "Untagged", 7, false, false, Effect::None, "12", "12", 0},
        KindCase{"Blur", "Untagged", 12, true, true, Effect::ChildThreeParticles, "", "", 0},
        KindCase{"Scrap", "Untagged", 12, false, true, Effect::None, "", "", 0},
        KindCase{"Piece", "Break", 20, false, true, Effect::None, "", "", 0},
        KindCase{"Spoon", "Untagged", 1, true, true, Effect::None, "", "", 0}));

TEST_F(DragTest, ReleasingTheWiperLeavesTheLoopChannelAtHalfVolumeAndPitch) {
  playLevel(1);
  eng::SceneObject& wiper = tool("Wiper", {2, 1, 0});
  makeDraggable(wiper);
  press({2, 1});
  release();
  // Ten more frames show that the halved values last and are not put back once the release is
  // over.
  step(10);
  EXPECT_FLOAT_EQ(loopChannel().volume(), 0.5f);
  EXPECT_FLOAT_EQ(loopChannel().pitch(), 0.5f);
}

}  // namespace
}  // namespace tooltest
