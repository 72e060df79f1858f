// Ray casts against meshes, camera conversions and the UI event system.
#include <limits>

#include "support/harness.h"

using namespace eng;

namespace {

// Small scenes are built through the harness and probed the way a player's pointer would. The ray
// tests turn a world point into a screen point and back into a ray, so they exercise the camera
// together with the physics. The UI tests set a pointer state and then step a frame, which is when
// the event system acts on it.
class RaycastTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    camera = &addMainCamera(engine(), 9.7f);
    quad = &engine().create("Quad");
    // With the 4 by 2 mesh below, the quad covers x from -1 to 3 and y from 1 to 3 in the plane z
    // = 0.
    quad->localPosition = {1, 2, 0};
    quad->layer = 4;
    quad->add<MeshCollider>().mesh = makeQuadMesh(4, 2);
  }
  // The default mask holds just the quad's layer, 4.
  std::optional<RayHit> castAt(Vec2 world, std::uint32_t mask = 1u << 4) {
    Vec3 screen = camera->worldToScreen({world.x, world.y, 0});
    return engine().physics.raycast(camera->screenPointToRay(screen.xy()), mask);
  }
  Camera* camera = nullptr;
  SceneObject* quad = nullptr;
};

TEST_F(RaycastTest, TextureCoordinatesAtCornersAndCentre) {
  struct Case {
    Vec2 world;
    Vec2 uv;
  };
  // Corners are tried slightly inside the edge, where rounding cannot turn a hit into a miss. The
  // shift moves u by 0.001 / 4 and v by 0.001 / 2, both well under the tolerance of 0.002.
  const float e = 0.001f;
  // v runs downwards: the upper edge at y = 3 has v = 0 and the lower edge at y = 1 has v = 1.
  for (const Case& c : {Case{{1, 2}, {0.5f, 0.5f}}, Case{{-1 + e, 3 - e}, {0, 0}}, Case{{3 - e, 3 - e}, {1, 0}},
                        Case{{3 - e, 1 + e}, {1, 1}}, Case{{-1 + e, 1 + e}, {0, 1}}}) {
    auto hit = castAt(c.world);
    ASSERT_TRUE(hit) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(hit->uv.x, c.uv.x, 0.002f);
    EXPECT_NEAR(hit->uv.y, c.uv.y, 0.002f);
    EXPECT_EQ(&hit->collider->object(), quad);
  }
  // Half a unit past the right edge at x = 3.
  EXPECT_FALSE(castAt({3.5f, 2}));
}

TEST_F(RaycastTest, LayerMaskAndDisabledCollidersAreRespectedAndTheNearestWins) {
  EXPECT_FALSE(castAt({1, 2}, 1u << 0));
  SceneObject& front = engine().create("Front");
  // The camera looks along +z, so -1 is nearer than the quad. This object is made later, so a cast
  // that kept the first collider found would fail.
  front.localPosition = {1, 2, -1};
  front.layer = 4;
  front.add<MeshCollider>().mesh = makeQuadMesh(1, 1);
  auto hit = castAt({1, 2});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), &front);
  front.get<MeshCollider>()->setEnabled(false);
  // No frame is stepped in between: disabling a collider counts from the very next cast.
  hit = castAt({1, 2});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), quad);
}

TEST_F(RaycastTest, ARayThatIsNotFiniteHitsNothing) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // The control: without a finite ray that hits, the misses below would prove nothing.
  const Ray straight = camera->screenPointToRay(camera->worldToScreen({1, 2, 0}).xy());
  ASSERT_TRUE(engine().physics.raycast(straight, 1u << 4)) << "the finite ray through the quad's centre hits it";
  // The bad number sits in a different place each time. The last ray comes through the camera: at
  // 1920 / 19.4, about 99 pixels per unit, the largest float has no finite pixel position.
  for (const Ray& bad : {Ray{{1, inf, -10}, {0, 0, 1}}, Ray{{nan, 2, -10}, {0, 0, 1}}, Ray{{1, 2, -inf}, {0, 0, 1}},
                         Ray{{1, 2, -10}, {0, 0, nan}}, Ray{{1, 2, -10}, {inf, 0, 1}},
                         camera->screenPointToRay(camera->worldToScreen({std::numeric_limits<float>::max(), 2, 0}).xy())}) {
    EXPECT_FALSE(engine().physics.raycast(bad, 1u << 4))
        << bad.origin.x << "," << bad.origin.y << "," << bad.origin.z << " towards " << bad.direction.x << ","
        << bad.direction.y << "," << bad.direction.z;
  }
}

TEST_F(RaycastTest, ScreenAndWorldConvertBothWays) {
  // Size 9.7: the screen is 19.4 units high and 19.4 * 1080 / 1920 wide.
  Vec3 bottomLeft = camera->screenToWorld({0, 0, 10});
  // Half the width, about 5.456 units to the left of the centre.
  EXPECT_NEAR(bottomLeft.x, -19.4f * 1080 / 1920 / 2, 1e-4);
  EXPECT_NEAR(bottomLeft.y, -9.7f, 1e-4);
  // A depth of 10 lands on z = 0, so the camera stands at z = -10.
  EXPECT_NEAR(bottomLeft.z, 0, 1e-4);
  Vec3 back = camera->worldToScreen(camera->screenToWorld({123, 456, 0}));
  EXPECT_NEAR(back.x, 123, 1e-2);
  EXPECT_NEAR(back.y, 456, 1e-2);
}

// A canvas with a 300 by 120 button at its centre and, lower down, a panel that has an image but
// no button, so that a press on plain UI can be told from a press on nothing.
class EventSystemTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    events = &engine().create("EventSystem").add<EventSystem>();
    SceneObject& canvas = engine().create("Canvas");
    canvas.add<ScreenCanvas>();
    button = &makeButton(canvas, "Play", {0, 0});
    SceneObject& panel = engine().create("Panel", &canvas);
    // Canvas y points up while pixel rows count down from the top, so the panel is reached at row
    // 960 + 600.
    panel.localPosition = {0, -600, 0};
    panel.add<Image>().size = {400, 200};
    step();
  }
  Button& makeButton(SceneObject& parent, const std::string& name, Vec2 at) {
    SceneObject& o = engine().create(name, &parent);
    o.localPosition = {at.x, at.y, 0};
    o.add<Image>().size = {300, 120};
    Button& b = o.add<Button>();
    b.addListener([this] { ++clicks; });
    return b;
  }
  // The press and the release each need a frame of their own; without the first step the release
  // would overwrite the press before it was seen.
  void tapAt(Vec2 topLeftPixels) {
    pointerAtPixels(topLeftPixels, true);
    step();
    pointerAtPixels(topLeftPixels, false);
    step();
  }
  EventSystem* events = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(EventSystemTest, ClickedButtonStaysSelectedUntilAPressLandsOffTheUi) {
  click("Play");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events->selected(), &button->object());
  tapAt({540, 960 + 600});  // on the panel: still UI, selection stays
  EXPECT_EQ(events->selected(), &button->object());
  tapAt({50, 50});  // off every UI element
  EXPECT_EQ(events->selected(), nullptr);
}

TEST_F(EventSystemTest, PointerOverUiAndReleaseOffTheButtonDoesNotClick) {
  pointerAtPixels({540, 960}, true);
  step();
  EXPECT_TRUE(events->pointerOverUI());
  // The press began on the button, but a click needs the release there too.
  pointerAtPixels({50, 50}, false);
  step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(events->pointerOverUI());
}

TEST_F(EventSystemTest, NonInteractableButtonNeitherClicksNorSelects) {
  button->interactable = false;
  click("Play");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(events->selected(), nullptr);
}

}  // namespace
