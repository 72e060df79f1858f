// 2D box contacts and pointer events on colliders.
#include <gmock/gmock.h>

#include "support/harness.h"

using namespace eng;

namespace {

struct ContactLog : Component {
  int begins = 0, stays = 0, ends = 0;
  float stayDt = 0;
  void onContactBegin(BoxCollider2D&) override { ++begins; }
  void onContactStay(BoxCollider2D&) override {
    ++stays;
    stayDt = engine().clock.deltaTime();
  }
  void onContactEnd(BoxCollider2D&) override { ++ends; }
};

class ContactTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    mover = &engine().create("Mover");
    auto& box = mover->add<BoxCollider2D>();
    box.isTrigger = true;
    moverLog = &mover->add<ContactLog>();
    target = &engine().create("Target");
    targetBox = &target->add<BoxCollider2D>();
    targetLog = &target->add<ContactLog>();
    mover->localPosition = {5, 0, 0};
    step();
  }
  SceneObject* mover = nullptr;
  SceneObject* target = nullptr;
  BoxCollider2D* targetBox = nullptr;
  ContactLog* moverLog = nullptr;
  ContactLog* targetLog = nullptr;
};

TEST_F(ContactTest, BeginOnceStayEveryFixedStepEndOnSeparation) {
  mover->localPosition = {0.5f, 0, 0};
  runSeconds(0.2);  // ten fixed steps of 0.02 s
  EXPECT_EQ(moverLog->begins, 1);
  EXPECT_EQ(targetLog->begins, 1);
  EXPECT_NEAR(moverLog->stays, 10, 1);
  EXPECT_FLOAT_EQ(moverLog->stayDt, 0.02f);
  mover->localPosition = {5, 0, 0};
  step(2);
  EXPECT_EQ(moverLog->ends, 1);
  EXPECT_EQ(targetLog->ends, 1);
}

TEST_F(ContactTest, RotationAndScaleShapeTheBox) {
  mover->localPosition = {1.1f, 0, 0};  // unit boxes 1.1 apart do not touch...
  step(3);
  EXPECT_EQ(moverLog->begins, 0);
  mover->localEuler.z = 45;  // ...but a box turned by 45 degrees reaches 0.707 out
  step(3);
  EXPECT_EQ(moverLog->begins, 1);
  mover->localEuler.z = 0;
  mover->localScale = {0.2f, 0.2f, 1};
  step(3);
  EXPECT_EQ(moverLog->ends, 1);
}

TEST_F(ContactTest, EndOnDisableDeactivationAndDestruction) {
  mover->localPosition = {0, 0, 0};
  step(3);
  targetBox->setEnabled(false);
  step(3);
  EXPECT_EQ(moverLog->ends, 1);
  targetBox->setEnabled(true);
  step(3);
  EXPECT_EQ(moverLog->begins, 2);
  target->setActive(false);
  step(3);
  EXPECT_EQ(moverLog->ends, 2);
  target->setActive(true);
  step(3);
  engine().destroy(*target);
  step(3);
  EXPECT_EQ(moverLog->begins, 3);
  EXPECT_EQ(moverLog->ends, 3);
}

// A tool whose own collider is removed (as a stage's end does) still hears the end on its
// other components, and so does the object it touched; disabling it does the same.
TEST_F(ContactTest, RemovingOrDisablingOwnColliderEndsTheContactOnBothSides) {
  mover->localPosition = {0, 0, 0};
  step(3);
  mover->get<BoxCollider2D>()->setEnabled(false);
  step(2);
  EXPECT_EQ(moverLog->ends, 1);
  EXPECT_EQ(targetLog->ends, 1);
  mover->get<BoxCollider2D>()->setEnabled(true);
  step(2);
  mover->remove<BoxCollider2D>();
  step(2);
  EXPECT_EQ(moverLog->ends, 2);
  EXPECT_EQ(targetLog->ends, 2);
}

// Destruction seen only when the frame frees it (here: the clock stands still, so no physics
// step runs) still ends every contact of the freed colliders, also of a collider that a contact
// end hook destroys in turn. Both orders are tried, as the engine may hold the pairs either way.
TEST_F(ContactTest, ContactEndHookThatDestroysAnotherTouchingColliderEndsThatContactToo) {
  struct EndChain : Component {
    std::vector<std::string> ended;
    void onContactEnd(BoxCollider2D& other) override {
      const std::string name = other.object().name;
      ended.push_back(name);
      const char* partner = name == "First" ? "Second" : name == "Second" ? "First" : nullptr;
      if (SceneObject* o = partner ? engine().find(partner) : nullptr) engine().destroy(*o);
    }
  };
  mover->remove<ContactLog>();
  auto& chain = mover->add<EndChain>();
  mover->localPosition = {0, 0, 0};
  engine().destroy(*target);
  step();
  for (const char* destroyedFirst : {"First", "Second"}) {
    chain.ended.clear();
    engine().clock.setTimeScale(1);
    engine().create("First").add<BoxCollider2D>();
    engine().create("Second").add<BoxCollider2D>();
    step(3);
    engine().clock.setTimeScale(0);
    engine().destroy(*engine().find(destroyedFirst));
    step();
    EXPECT_THAT(chain.ended, testing::UnorderedElementsAre("First", "Second")) << destroyedFirst;
    engine().clock.setTimeScale(1);
    step(3);
    EXPECT_EQ(chain.ended.size(), 2u) << destroyedFirst;
  }
}

TEST_F(ContactTest, TwoSolidBoxesMakeNoContact) {
  mover->get<BoxCollider2D>()->isTrigger = false;
  mover->localPosition = {0, 0, 0};
  step(5);
  EXPECT_EQ(moverLog->begins, 0);
}

struct PointerLog : Component {
  std::vector<std::string>* log;
  void onPointerDown() override { log->push_back(object().name + ":down"); }
  void onPointerDrag() override { log->push_back(object().name + ":drag"); }
  void onPointerUp() override { log->push_back(object().name + ":up"); }
};

class PointerTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    addMainCamera(engine());
  }
  SceneObject& tool(const std::string& name, int order, float z = 0) {
    SceneObject& o = engine().create(name);
    o.localPosition = {0, 0, z};
    o.add<BoxCollider2D>();
    o.add<SpriteRenderer>().sortingOrder = order;
    o.add<PointerLog>().log = &events;
    return o;
  }
  std::vector<std::string> events;
};

TEST_F(PointerTest, PressGoesToTheTopmostColliderOnly) {
  tool("Low", 1);
  tool("High", 5);
  tool("AlsoLow", 1);
  step();
  press({0, 0});
  release();
  EXPECT_THAT(events, testing::ElementsAre("High:down", "High:drag", "High:up"));
}

TEST_F(PointerTest, TiesGoToTheNearestThenTheNewest) {
  tool("Far", 2, 5);
  tool("Near", 2, -1);
  tool("NearNewer", 2, -1);
  step();
  press({0, 0});
  EXPECT_THAT(events, testing::ElementsAre("NearNewer:down", "NearNewer:drag"));
}

TEST_F(PointerTest, DragContinuesOffTheColliderAndReleaseAlwaysArrives) {
  tool("Tool", 0);
  step();
  press({0, 0});
  moveTo({3, 3});  // far off the 1 x 1 box
  moveTo({4, -4});
  release();
  EXPECT_THAT(events, testing::ElementsAre("Tool:down", "Tool:drag", "Tool:drag", "Tool:drag", "Tool:up"));
}

TEST_F(PointerTest, PressOnEmptySpaceReachesNobody) {
  tool("Tool", 0);
  step();
  press({3, 3});
  moveTo({0, 0});
  release();
  EXPECT_TRUE(events.empty());
}

// A press area: the pictures below its root, and a margin around them, pick the object up
// while its collider is enabled. Here a body two units wide (a 200 x 100 picture) carries a small
// head with the collider; the margin is 0.5.
class PressAreaTest : public PointerTest {
 protected:
  SceneObject& bodyWithHead(const std::string& name, Vec3 at) {
    SceneObject& body = engine().create(name + "Body");
    body.localPosition = at;
    body.add<SpriteRenderer>().sprite = makeSprite(std::make_shared<Texture>(200, 100));
    SceneObject& head = tool(name, 0);
    head.setParent(&body);
    head.localPosition = {-1, 0, 0};
    head.get<BoxCollider2D>()->size = {0.2f, 0.2f};
    auto& area = head.add<PressArea>();
    area.root = body.ref();
    area.margin = 0.5f;
    return head;
  }
};

TEST_F(PressAreaTest, AnyPartOfThePictureOrTheMarginPicksUpTheHead) {
  bodyWithHead("Head", {0, 0, 0});
  step();
  struct Case {
    Vec2 at;
    bool picks;
  };
  for (const Case c : {Case{{0.9f, 0.4f}, true}, Case{{1.45f, 0}, true}, Case{{0, -0.95f}, true},
                       Case{{1.55f, 0}, false}, Case{{1.4f, 0.9f}, false}}) {
    events.clear();
    press(c.at);
    release();
    EXPECT_EQ(!events.empty(), c.picks) << c.at.x << ", " << c.at.y;
  }
}

TEST_F(PressAreaTest, ThePictureUnderTheFingerWinsThenTheNearestMargin) {
  bodyWithHead("Left", {-0.8f, 0, 0});
  bodyWithHead("Right", {0.8f, 0, 0});
  step();
  press({-0.5f, 0.6f});  // in both margins, nearer the older, left picture
  release();
  press({0.1f, 0});  // on both pictures: the newer draws on top
  release();
  EXPECT_THAT(events, testing::ElementsAre("Left:down", "Left:drag", "Left:up", "Right:down", "Right:drag", "Right:up"));
}

TEST_F(PressAreaTest, WithoutAnEnabledColliderOrAShownPictureThereIsNothingToPress) {
  SceneObject& head = bodyWithHead("Head", {0, 0, 0});
  step();
  head.get<BoxCollider2D>()->setEnabled(false);
  press({0.5f, 0});
  release();
  head.get<BoxCollider2D>()->setEnabled(true);
  head.parent()->get<SpriteRenderer>()->color.a = 0;
  press({0.5f, 0});
  release();
  EXPECT_TRUE(events.empty());
}

}  // namespace
