// Threads: creation and anchor placement, the far end following the tool, redrawing while
// live, removal at the end of a stage, and the sorting layer switch on press.
#include "tool_scene.h"
#include "tools/AttacherObjects.h"
#include "tools/ThreadHandler.h"
#include "tools/ThreadRenderer.h"
#include "tools/ThreadSag.h"

namespace tooltest {
namespace {

using eng::Vec3;

constexpr int kThreadPoints = 4;

constexpr float kTight = 1e-4f;

// Builds the scene the thread tests share: an anchor for the fixed end, a tool whose tip is the
// moving end, and an attacher that makes a thread when NewMethod is called. A test calls
// NewMethod, runs a frame with step so the line is drawn, then reads the line's points. The anchor
// starts at (-1, -1), so a move to another place shows.
class ThreadTest : public ToolScene {
 protected:
  void SetUp() override {
    ToolScene::SetUp();
    anchor = &engine().create("anchor");
    anchor->localPosition = {-1, -1, 0};
    gun = &tool("Tool", {2, 1, 0});
    tip = &engine().create("tip", gun);
    // The tip is a child of the tool, so its world position is the tool's plus 0.4 in x: (2.4, 1)
    // at the start. The ends expected below are derived this way.
    tip->localPosition = {0.4f, 0, 0};
    attacher = &engine().create("attacher").add<loom::AttacherObjects>();
    attacher->startingStaticPoint = anchor->ref();
    attacher->endingMovingPoint = tip->ref();
    attacher->threadColor = {0.2f, 0.4f, 0.9f, 0.3f};
    attacher->threadWidth = 0.15f;
    // The factory reads sagLength when it runs, not here, so a test can set it after SetUp as long
    // as it does so before NewMethod.
    attacher->ThreadPrefab = {"Thread", [this](eng::Engine& e) -> eng::SceneObject& {
                                eng::SceneObject& t = e.create("Thread");
                                t.tag = "Thread";
                                t.add<eng::LineRenderer>();
                                if (sagLength > 0) t.add<loom::ThreadSag>().length = sagLength;
                                auto& chain = t.add<loom::ThreadRenderer>();
                                for (int i = 0; i < kThreadPoints; ++i) {
                                  eng::SceneObject& p = e.create("point", &t);
                                  // The points start at (0, 5) to (3, 5), so an inner point still
                                  // at (1, 5) shows that it was left alone while the ends were
                                  // placed.
                                  p.localPosition = {static_cast<float>(i), 5, 0};
                                  chain.arrayOfThreadPoints.push_back(p.ref());
                                }
                                return t;
                              }};
    step();
  }
  // Finds one copy by name, or null when there is none. With two copies, destroying or renaming
  // the one found makes the next call return the other.
  eng::SceneObject* thread() { return engine().find("Thread(Clone)"); }
  eng::LineRenderer& line(eng::SceneObject& t) { return *t.get<eng::LineRenderer>(); }
  // The stage's end as a level controller does it.
  void removeThread(bool clearStop = true) {
    engine().destroy(*thread());
    if (clearStop) attacher->Stop = false;
  }

  float sagLength = 0;  // a ThreadSag of this length on the template when above 0
  eng::SceneObject* anchor = nullptr;
  eng::SceneObject* gun = nullptr;
  eng::SceneObject* tip = nullptr;
  loom::AttacherObjects* attacher = nullptr;
};

TEST_F(ThreadTest, NewMethodMakesALiveUniformThreadFromTheAnchorToTheTool) {
  attacher->NewMethod();
  step();
  eng::SceneObject* t = thread();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->tag, "Thread");
  EXPECT_TRUE(attacher->Stop);
  EXPECT_EQ(attacher->threadUsing.get(), t->get<loom::ThreadRenderer>());
  // threadColor has an alpha of 0.3, yet 1 is expected: the line takes its red, green and blue and
  // is drawn opaque.
  const eng::Color expected{0.2f, 0.4f, 0.9f, 1};
  EXPECT_EQ(line(*t).startColor, expected);
  EXPECT_EQ(line(*t).endColor, expected);
  EXPECT_FLOAT_EQ(line(*t).startWidth, 0.15f);
  EXPECT_FLOAT_EQ(line(*t).endWidth, 0.15f);
  ASSERT_EQ(line(*t).points.size(), static_cast<std::size_t>(kThreadPoints));
  expectNear(line(*t).points.front(), {3.5f, 4, 0}, kTight);
  expectNear(line(*t).points.back(), tip->position(), kTight);
  expectNear(line(*t).points[1], {1, 5, 0}, kTight);
}

// The template's line has no material, so a null threadMaterial leaves it null. The first thread
// is removed before the second is made so that the lookup can't return the old one.
TEST_F(ThreadTest, AMaterialReplacesTheTemplatesOnlyWhenSet) {
  attacher->NewMethod();
  EXPECT_EQ(line(*thread()).material, nullptr);
  removeThread();
  step();
  attacher->threadMaterial = std::make_shared<eng::Material>();
  attacher->NewMethod();
  EXPECT_EQ(line(*thread()).material, attacher->threadMaterial);
}

struct AnchorCase {
  int lineDraw;
  Vec3 anchor;
};

class AnchorTest : public ThreadTest, public ::testing::WithParamInterface<AnchorCase> {};

// With LineDraw 0 the anchor goes to (3.5, 4), with 1 or 2 to (3.5, 3.5), and with 3 or 5 it stays
// at (-1, -1), where SetUp put it. Both the anchor object and the line's first point must agree
// with the table.
TEST_P(AnchorTest, LineDrawPlacesTheFixedEnd) {
  game().LineDraw = GetParam().lineDraw;
  attacher->NewMethod();
  step();
  expectNear(anchor->position(), GetParam().anchor, kTight);
  expectNear(line(*thread()).points.front(), GetParam().anchor, kTight);
}

INSTANTIATE_TEST_SUITE_P(Values, AnchorTest,
                         ::testing::Values(AnchorCase{0, {3.5f, 4, 0}}, AnchorCase{1, {3.5f, 3.5f, 0}},
                                           AnchorCase{2, {3.5f, 3.5f, 0}}, AnchorCase{3, {-1, -1, 0}},
                                           AnchorCase{5, {-1, -1, 0}}));

TEST_F(ThreadTest, ALaterThreadKeepsTheAnchorWhereThePreviousOneLeftIt) {
  attacher->NewMethod();
  removeThread();
  step();
  game().LineDraw = 3;
  attacher->NewMethod();
  step();
  expectNear(line(*thread()).points.front(), {3.5f, 4, 0}, kTight);
}

TEST_F(ThreadTest, DraggingStretchesTheLineAndReleasingLetsItFollowTheToolHome) {
  makeDraggable(*gun);
  attacher->NewMethod();
  step();
  press({2, 1});
  for (float x : {0.0f, -2.0f, -4.0f}) {
    moveTo({x, 3});
    // The tool's centre sits under the finger, so at x = -4 the tip, and with it the line's end,
    // is at -3.6.
    expectNear(line(*thread()).points.back(), {x + 0.4f, 3, 0}, kTight);
    expectNear(line(*thread()).points.front(), {3.5f, 4, 0}, kTight);
  }
  release();
  runSeconds(1.5);
  expectNear(line(*thread()).points.back(), {2.4f, 1, 0}, kTight);
}

TEST_F(ThreadTest, AfterTheStageASurvivingThreadIsNoLongerRedrawn) {
  attacher->NewMethod();
  attacher->NewMethod();  // two copies; the stage's end removes the first one it finds
  step();
  removeThread();
  step();
  eng::SceneObject* survivor = thread();
  ASSERT_NE(survivor, nullptr);
  // A copy, not a reference, so it keeps the last drawing while things move below. The inner
  // point's move would show in any redraw, even one that no longer follows the tool.
  const auto drawn = line(*survivor).points;
  gun->localPosition = {-3, -3, 0};
  survivor->child(1)->localPosition = {9, 9, 0};
  step(3);
  EXPECT_EQ(line(*survivor).points, drawn);
}

// Ending the stage belongs to the level controller: with its thread gone the attacher neither
// clears Stop nor makes a thread of its own, moves neither end, and its next thread is live.
TEST_F(ThreadTest, ARemovedThreadIsLeftAloneWhileStopIsStillSet) {
  attacher->NewMethod();
  step();
  // Stop stays true here, so the frames below run the attacher with Stop set and no thread to work
  // on.
  removeThread(false);
  gun->localPosition = {-3, -3, 0};
  step(3);
  EXPECT_TRUE(attacher->Stop);
  EXPECT_TRUE(engine().findAllWithTag("Thread").empty());
  expectNear(gun->position(), {-3, -3, 0}, kTight);
  expectNear(anchor->position(), {3.5f, 4, 0}, kTight);

  attacher->NewMethod();
  step();
  ASSERT_NE(thread(), nullptr);
  expectNear(line(*thread()).points.back(), tip->position(), kTight);
}

// With two threads alive, the tool carries the end of the newer one, while the older one keeps
// drawing its line from its own points.
TEST_F(ThreadTest, ASecondThreadTakesOverTheToolWhileTheFirstIsStillRedrawn) {
  attacher->NewMethod();
  step();
  eng::SceneObject* first = thread();
  attacher->NewMethod();
  step();
  // Both copies share a name; renaming the older one lets thread() find the newer.
  first->name = "first";
  const Vec3 firstEnd = first->child(kThreadPoints - 1)->position();
  gun->localPosition = {-3, -3, 0};
  first->child(1)->localPosition = {7, 7, 0};
  step();
  expectNear(first->child(kThreadPoints - 1)->position(), firstEnd, kTight);
  expectNear(line(*first).points[1], {7, 7, 0}, kTight);
  expectNear(line(*thread()).points.back(), {-2.6f, -3, 0}, kTight);
}

TEST_F(ThreadTest, PressingAToolWithTheHandlerMovesEveryThreadToTheDragLayer) {
  gun->add<loom::ThreadHandler>();
  makeDraggable(*gun);
  press({2, 1});  // no thread yet: nothing to change, and the drag goes on
  moveTo({0, 0});
  expectNear(gun->position(), {0, 0, 0}, kTight);
  release();
  attacher->NewMethod();
  attacher->NewMethod();
  step();
  for (auto* t : engine().findAllWithTag("Thread")) EXPECT_EQ(line(*t).sortingLayer, "Default");
  // The tool was released at (0, 0) and may be on its way home, so the press aims at where it is
  // now.
  press(gun->position().xy());
  for (auto* t : engine().findAllWithTag("Thread")) EXPECT_EQ(line(*t).sortingLayer, "Drag_Layer");
  EXPECT_EQ(engine().findAllWithTag("Thread").size(), 2u);
}

TEST_F(ThreadTest, ASaggingThreadHangsBelowItsEndsStretchesGentlyAndFollowsAToolOutOfReach) {
  sagLength = 8;
  attacher->NewMethod();
  gun->localPosition = {0.5f - 0.4f, 4, 0};  // tip 3 to the left of the anchor at (3.5, 4)
  step(2);
  // A cord of 8 over a span of 3 has slack, so both inner points hang below y = 4. The points run
  // leftwards from the anchor, which gives point 1 the larger x.
  const auto points = line(*thread()).points;
  expectNear(points.front(), {3.5f, 4, 0}, kTight);
  expectNear(points.back(), {0.5f, 4, 0}, kTight);
  EXPECT_LT(points[1].y, 4 - 0.1f);
  EXPECT_NEAR(points[2].y, points[1].y, 1e-4f) << "level ends hang symmetrically";
  EXPECT_NEAR(points[1].x - 3.5f, 0.5f - points[2].x, 1e-4f);
  EXPECT_LT(points[2].x, points[1].x);

  thread()->get<loom::ThreadSag>()->length = 10;  // more slack over the same span
  step();
  expectNear(line(*thread()).points.back(), {0.5f, 4, 0}, kTight);
  EXPECT_LT(line(*thread()).points[1].y, points[1].y - 0.1f);

  // Further apart than the thread is long, it gives a little.
  thread()->get<loom::ThreadSag>()->length = 4;
  // Taken from the camera so that the tool stays just inside the view; outside it, the cord would
  // be carried along instead of stretched.
  const float leftEdge = engine().mainCamera()->screenToWorld({0, 0, 0}).x;
  gun->localPosition = {leftEdge + 0.5f, 4, 0};
  step();
  const auto stretched = line(*thread()).points;
  const float span = 3.5f - stretched.back().x;
  ASSERT_GT(span, 4 * 1.1f);
  // The sag is bounded by the span: at a span of 6, point 1 lies between y 2.8 and 3.7, so an
  // overstretched cord is neither straight nor deeply slack.
  EXPECT_LT(stretched[1].y, 4 - 0.05f * span);
  EXPECT_GT(stretched[1].y, 4 - 0.2f * span);
  expectNear(stretched.front(), {3.5f, 4, 0}, kTight);

  // A tool sliding out of the view to the right takes the whole cord along.
  const float rightEdge = engine().mainCamera()->screenToWorld({eng::kScreenWidth, 0, 0}).x;
  gun->localPosition = {rightEdge + 1, 4, 0};
  step();
  // The tool is already outside the view here, and the shift is counted from this position: 20
  // further right takes the anchor end from 3.5 to 23.5 and the tool's end along by the same 20.
  const Vec3 leftAt = line(*thread()).points.back();
  gun->localPosition.x += 20;
  step();
  const auto pulled = line(*thread()).points;
  expectNear(pulled.front(), {3.5f + 20, 4, 0}, kTight);
  for (const Vec3& p : pulled) EXPECT_GT(p.x, rightEdge) << "nothing of the cord is left on screen";
  EXPECT_NEAR(pulled.back().x - leftAt.x, 20, 1e-3f);

  gun->localPosition = {0.5f - 0.4f, 4, 0};  // back in view: back in its socket
  step();
  expectNear(line(*thread()).points.front(), {3.5f, 4, 0}, kTight);
}

}  // namespace
}  // namespace tooltest
