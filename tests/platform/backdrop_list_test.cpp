// The window's backdrop in the draw list: the first drawn picture marked to fill the window,
// where the frame draws it and with the part of its texture the frame shows.
#include "platform/render/draw_list_builder.h"
#include "support/harness.h"

using namespace eng;

namespace {

class BackdropList : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    addMainCamera(engine(), 9.6f);  // 100 screen pixels a world unit
    floor = &engine().create("Floor").add<SpriteRenderer>();
    floor->object().localPosition = {1, 0, 0};
    floor->sprite = makeSprite(std::make_shared<Texture>(200, 100));
    SceneObject& canvas = engine().create("Canvas");
    canvas.add<ScreenCanvas>();
    backdrop = &engine().create("Backdrop", &canvas).add<Image>();
    backdrop->size = {kScreenWidth, kScreenHeight};
    backdrop->color = {0.5f, 0.5f, 0.5f, 1};
  }
  DrawList build() {
    DrawList list;
    buildDrawList(engine(), list);
    return list;
  }
  SpriteRenderer* floor = nullptr;
  Image* backdrop = nullptr;
};

TEST_F(BackdropList, TheFirstMarkedPictureWithItsPlaceAndTextureCoordinates) {
  floor->fillsWindow = true;
  backdrop->fillsWindow = true;
  const DrawList list = build();
  ASSERT_TRUE(list.backdrop);
  EXPECT_EQ(list.backdrop->texture, floor->sprite->texture.get());
  EXPECT_NEAR(list.backdrop->place.x, 540, 1e-3);  // 2 x 1 units centred one unit right of the middle
  EXPECT_NEAR(list.backdrop->place.y, 910, 1e-3);
  EXPECT_NEAR(list.backdrop->place.w, 200, 1e-3);
  EXPECT_NEAR(list.backdrop->place.h, 100, 1e-3);
  EXPECT_EQ(list.backdrop->uv0, Vec2(0, 0));
  EXPECT_EQ(list.backdrop->uv1, Vec2(1, 1));

  floor->flipX = true;  // a mirrored sprite fills the window mirrored too
  EXPECT_EQ(build().backdrop->uv0, Vec2(1, 0));
}

TEST_F(BackdropList, AnInactivePictureGivesWayToTheNextAndUnmarkedOnesFillNothing) {
  EXPECT_FALSE(build().backdrop);
  floor->fillsWindow = true;
  backdrop->fillsWindow = true;
  floor->object().setActive(false);
  const DrawList list = build();
  ASSERT_TRUE(list.backdrop);
  EXPECT_EQ(list.backdrop->texture, nullptr);  // a plain colour over the whole screen
  EXPECT_NEAR(list.backdrop->place.w, kScreenWidth, 1e-3);
  EXPECT_NEAR(list.backdrop->place.h, kScreenHeight, 1e-3);
  EXPECT_EQ(list.backdrop->color.r, 128);
}

}  // namespace
