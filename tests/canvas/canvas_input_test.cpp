// Pointer and touch input on the dirt canvas: stamps at the contact pixel, joined strokes,
// new strokes on press and re-entry, modes, the line tool and the throttled upload.
#include <gtest/gtest.h>

#include <string>

#include "canvas/line_walk.h"
#include "canvas_fixture.h"

namespace loom {
namespace {

// Feeds pointer and touch contacts to a live canvas and checks its buffer byte for byte against a
// prediction. The prediction is a second pixel layer, started from the same picture, on which a
// test repeats by hand the stamps and lines it expects. Contacts go in through the harness, and
// the canvas reacts in the frames the harness runs. Prepare the canvas first, because that also
// resets the prediction, and add the expected stamps before comparing. One stray or absent pixel
// makes the comparison fail, so these tests also prove where nothing was drawn.
class CanvasInput : public CanvasFixture {
 protected:
  // The prediction is built from the picture before the canvas exists, so nothing the canvas does
  // at start-up can leak into it. The settings are assigned in the configure callback because
  // start-up reads them in the first frame.
  TavrinMasking& canvasWithBrush(int radius, int size = 64, DrawMode mode = DrawMode::Default) {
    image = picture(size, size);
    expected = layerOf(*image);
    return makeCanvas(image, [=](TavrinMasking& c) {
      c.brushSize = radius;
      c.drawMode = mode;
      c.Complete = -1000;  // never completes here
    });
  }
  // The spacing is read from the canvas, not worked out from the radius: assigning brushSize
  // directly leaves brushSizeDiv4 at its starting 6, so a radius of 3 still walks with 6 and not
  // with 3 / 4 = 0.
  void expectStroke(const TavrinMasking& canvas, int x0, int y0, int x1, int y1) {
    const CircleBrush brush = circleBrushOf(canvas.brushSize);
    walkLine(x0, y0, x1, y1, canvas.brushSizeDiv4, [&](int x, int y) { expected.stampCircle(x, y, brush, 0); });
  }
  // One disc with alpha 0 and no line, which is what a contact leaves when it has no earlier point
  // to join.
  void expectStamp(const TavrinMasking& canvas, int x, int y) {
    expected.stampCircle(x, y, circleBrushOf(canvas.brushSize), 0);
  }

  // A test that loops over cases replaces both members by calling canvasWithBrush again after
  // restart().
  eng::TexturePtr image;
  SpanCanvasPixels expected;
};

TEST_F(CanvasInput, StrokeStampsJoinsAndUploads) {
  TavrinMasking& canvas = canvasWithBrush(4);
  press(worldAt(canvas, 10, 10));
  expectStamp(canvas, 10, 10);
  EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
  // The frame that handled the press has also uploaded: the flag is down again and the texture
  // already equals the buffer.
  EXPECT_FALSE(canvas.textureNeedsUpdate);
  EXPECT_TRUE(textureMatchesBuffer(canvas));

  moveTo(worldAt(canvas, 30, 10));
  // The new contact gets its own stamp besides the joining line, so the prediction needs both
  // calls.
  expectStamp(canvas, 30, 10);
  expectStroke(canvas, 10, 10, 30, 10);
  EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
  EXPECT_TRUE(textureMatchesBuffer(canvas));
}

// Two things end a stroke: lifting the pointer and leaving the layer while it is held. Three
// separate stamps are expected, and a joining line between any two of them would clear pixels that
// the comparison expects untouched.
TEST_F(CanvasInput, NewPressAndReEntryStartNewStrokes) {
  TavrinMasking& canvas = canvasWithBrush(3);
  press(worldAt(canvas, 10, 10));
  release();
  press(worldAt(canvas, 50, 40));  // no line from (10, 10)
  // The layer spans -2 to 2, so x = 4 lies two units past its right edge.
  moveTo({kLayerSide, 0});        // off the layer while held
  moveTo(worldAt(canvas, 50, 10));  // re-entry: no line from (50, 40)
  for (const auto& [x, y] : {std::pair{10, 10}, std::pair{50, 40}, std::pair{50, 10}}) expectStamp(canvas, x, y);
  EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
  EXPECT_TRUE(canvas.wentOutside == false);
}

// The first press draws before anything is selected; the later move to (40, 10) must then add
// neither a stamp nor a line, so the prediction holds the single stamp at (10, 10).
TEST_F(CanvasInput, SelectedUiElementBlocksDrawing) {
  TavrinMasking& canvas = canvasWithBrush(3);
  press(worldAt(canvas, 10, 10));
  // Selected while the pointer is held: a press elsewhere would clear the selection.
  engine().findComponent<eng::EventSystem>()->setSelected(&engine().create("SomeButton"));
  moveTo(worldAt(canvas, 40, 10));
  expectStamp(canvas, 10, 10);
  EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
}

// A press in these modes leaves the buffer as the picture was, yet the upload runs: the flag is
// down and the next upload is due 0.1 s ahead. The countdown stays at 30 because nothing was
// stamped; a single stamp would make it 29.
TEST_F(CanvasInput, ModesWithoutDrawingStillUpload) {
  for (const DrawMode mode : {DrawMode::FloodFill, DrawMode::Pattern, DrawMode::Eraser}) {
    restart();
    TavrinMasking& canvas = canvasWithBrush(3, 64, mode);
    press(worldAt(canvas, 10, 10));
    EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
    EXPECT_FALSE(canvas.textureNeedsUpdate);
    EXPECT_NEAR(canvas.nextTextureUpdate, engine().clock.time() + 0.1, 1e-5);
    EXPECT_EQ(canvas.checkAlphaValue, 30);
  }
}

TEST_F(CanvasInput, ThrottledUploadAtMostOncePerInterval) {
  TavrinMasking& canvas = canvasWithBrush(3);
  canvas.realTimeTexUpdate = false;
  // Taken before the press, so that an upload caused by the press itself is counted too.
  std::uint64_t lastBytes = canvas.drawingTexture->uploadedBytes();
  std::vector<double> uploadTimes;
  press(worldAt(canvas, 5, 30));
  for (int frame = 0; frame < 30; ++frame) {
    // Checked before the next move, while the clock still shows the time of the frame that
    // uploaded. An upload made by the very last move is therefore not recorded.
    if (canvas.drawingTexture->uploadedBytes() != lastBytes) {
      lastBytes = canvas.drawingTexture->uploadedBytes();
      uploadTimes.push_back(engine().clock.time());
    }
    // The last step reaches x = 6 + 29 * 1.5 = 49.5, so the stroke stays inside the 64 pixels and
    // keeps changing the buffer.
    moveTo(worldAt(canvas, 6.0f + frame * 1.5f, 30));
  }
  // The lower bound guards against a throttle that holds uploads back for good, the upper one
  // against uploading in nearly every frame.
  ASSERT_GE(uploadTimes.size(), 4u);
  EXPECT_LE(uploadTimes.size(), 6u);
  for (std::size_t i = 1; i < uploadTimes.size(); ++i) EXPECT_GE(uploadTimes[i] - uploadTimes[i - 1], 0.1 - 1e-6);
  // Longer than the 0.1 s interval, so changes still waiting after the last move get their upload.
  runSeconds(0.2);
  EXPECT_TRUE(textureMatchesBuffer(canvas));
}

// A drag from (100, 100) to (200, 100) with radius 24 is drawn from (94, 100) to (206, 100): the
// quarter radius 6 at each end. From (100.5, 100.5) to (200.5, 100.5), the centres of those
// pixels, the direction's x part is just under 1, so the 6 truncates to 5.
TEST_F(CanvasInput, LineToolDrawsOnReleaseLengthenedByAQuarterRadius) {
  struct Case {
    float offset;  // of the contacts from the pixels' corners
    int from, to;
  };
  for (const Case c : {Case{0, 94, 206}, Case{0.5f, 95, 205}}) {
    SCOPED_TRACE(testing::Message() << "contacts at +" << c.offset);
    restart();
    TavrinMasking& canvas = canvasWithBrush(24, 256, DrawMode::ShapeLines);
    // worldAt aims at pixel centres by adding 0.5, so 0.5 is taken off here to place the contact
    // exactly: offset 0 passes 99.5 and lands on 100.0, offset 0.5 passes 100 and lands on 100.5.
    press(worldAt(canvas, 100 + c.offset - 0.5f, 100 + c.offset - 0.5f));
    moveTo(worldAt(canvas, 200 + c.offset - 0.5f, 100 + c.offset - 0.5f));
    EXPECT_TRUE(canvas.haveStartedLine);
    // The first click is kept as a whole pixel, 100 for both offsets, while pixelUV keeps the
    // fraction.
    EXPECT_EQ(canvas.firstClickX, 100);
    EXPECT_NEAR(canvas.pixelUV.x, 200 + c.offset, 1e-3f);
    EXPECT_NEAR(canvas.pixelUV.y, 100 + c.offset, 1e-3f);
    EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));  // the preview draws nothing
    release();
    EXPECT_FALSE(canvas.haveStartedLine);
    expectStroke(canvas, c.from, 100, c.to, 100);
    EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
  }
}

// The pointer supplies just the pressed state. It is held at (50, 5), but the stamp lands at (20,
// 44), where the followed object stands.
TEST_F(CanvasInput, FollowedObjectAimsInsteadOfThePointer) {
  TavrinMasking& canvas = canvasWithBrush(3);
  eng::SceneObject& tool = engine().create("Brush");
  const eng::Vec2 at = worldAt(canvas, 20, 44);
  tool.localPosition = {at.x, at.y, 0};
  canvas.isFollowObject = true;
  canvas.objectToFollow = tool.ref();
  press(worldAt(canvas, 50, 5));
  expectStamp(canvas, 20, 44);
  EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
}

TEST_F(CanvasInput, TouchModeDrawsPerFingerAndIgnoresFingersPastTheSlots) {
  TavrinMasking& canvas = canvasWithBrush(3);
  canvas.enableTouch = true;
  using Phase = eng::RawTouch::Phase;
  // Finger 25 is alone in this frame, so the unchanged buffer shows that it was ignored and not
  // drawn through another finger's slot.
  backend_.next.touches = {{25, Phase::Began, devicePixel(worldAt(canvas, 40, 40))}};
  step();
  EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
  backend_.next.touches = {{3, Phase::Began, devicePixel(worldAt(canvas, 10, 12))},
                           {25, Phase::Moved, devicePixel(worldAt(canvas, 45, 40))}};
  step();
  backend_.next.touches = {{3, Phase::Moved, devicePixel(worldAt(canvas, 30, 12))}};
  step();
  // An empty list is how the finger lifts here, with no closing phase; the canvas must still
  // notice that touching has ended.
  backend_.next.touches = {};
  step();
  expectStamp(canvas, 10, 12);
  expectStamp(canvas, 30, 12);
  expectStroke(canvas, 10, 12, 30, 12);
  EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
  EXPECT_FALSE(canvas.wasTouching);
}

// A script line placing `finger` at the world point of canvas pixel (x, y) at time t.
std::string fingerLine(double t, const char* type, int finger, eng::Vec2 world) {
  // Ends in a newline so that lines can be joined with +. The six decimals of std::to_string are
  // plenty: a pixel of a 64 pixel layer is 0.0625 units wide, and pixel 10 becomes -1.343750.
  return "{\"t\":" + std::to_string(t) + ",\"type\":\"" + type + "\",\"finger\":" + std::to_string(finger) +
         ",\"world\":[" + std::to_string(world.x) + "," + std::to_string(world.y) + "]}\n";
}

// Scripted fingers reach the canvas as a touch screen's do: each draws its own stroke, joined
// from its own last point and never to another finger's, and the canvas counts as touched until
// the last finger lifts.
TEST_F(CanvasInput, ScriptedFingersEachDrawTheirOwnStrokeUntilTheLastLifts) {
  TavrinMasking& canvas = canvasWithBrush(3);
  canvas.enableTouch = true;
  playScript(fingerLine(0.01, "down", 0, worldAt(canvas, 10, 10)) + fingerLine(0.01, "down", 1, worldAt(canvas, 50, 40)) +
             fingerLine(0.05, "move", 0, worldAt(canvas, 30, 10)) + fingerLine(0.05, "move", 1, worldAt(canvas, 50, 20)) +
             "{\"t\":0.1,\"type\":\"up\",\"finger\":0}\n{\"t\":0.15,\"type\":\"up\",\"finger\":1}\n");
  runSeconds(0.09);  // a press each frame, then both moves in one frame
  EXPECT_TRUE(canvas.wasTouching);
  // The runs add up to 0.14 s, after finger 0 lifts at 0.1 and before finger 1 lifts at 0.15. The
  // last run goes on to 0.19.
  runSeconds(0.05);  // finger 0 lifts
  EXPECT_TRUE(canvas.wasTouching) << "finger 1 is still down";
  runSeconds(0.05);  // finger 1 lifts
  EXPECT_FALSE(canvas.wasTouching);
  for (const auto& [x, y] : {std::pair{10, 10}, std::pair{30, 10}, std::pair{50, 40}, std::pair{50, 20}}) expectStamp(canvas, x, y);
  expectStroke(canvas, 10, 10, 30, 10);
  expectStroke(canvas, 50, 40, 50, 20);
  EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
}

TEST_F(CanvasInput, CustomBrushModeStampsTheBrushImage) {
  const auto brush = picture(8, 8, 255);
  image = picture(64, 64);
  expected = layerOf(*image);
  TavrinMasking& canvas = makeCanvas(image, [&](TavrinMasking& c) {
    c.drawMode = DrawMode::CustomBrush;
    c.customBrushes = {brush};
    c.brushAlphaStrength = 0.5f;
  });
  press(worldAt(canvas, 20, 20));
  // The picture is 64 wide and the brush 8, which gives a half width of 4 and limits of 64 - 8 =
  // 56.
  const CustomStamp stamp{brush->raw(), 8, 8, 4, 56, 56, 0.5f, nullptr};
  expected.stampCustom(20, 20, stamp, 0);
  EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
  // One stamp counts down from 30 to 29, so no coverage scan has happened yet.
  EXPECT_EQ(canvas.checkAlphaValue, 29);
}

TEST_F(CanvasInput, EraseWithImageAndDrawPoint) {
  TavrinMasking& canvas = canvasWithBrush(2);
  canvas.ClearImageWithAlphaZero();
  canvas.EraseWithImage(10, 10);
  // The picture is opaque, so after clearing, a nonzero alpha marks a pixel that the erase brought
  // back.
  int restored = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) restored += alphaAt(canvas, x, y) != 0;
  // A full disc of radius 2 about a pixel centre would hold 13 pixels. The brush covers 11, so
  // don't assume that it is symmetric.
  EXPECT_EQ(restored, 11);
  EXPECT_EQ(canvas.checkAlphaValue, 30);
  canvas.paintColor = {1, 2, 3, 4};
  // One column left of the layer, then byte index 16384, one past the last byte. The test asks
  // that both calls return; the valid corner pixel follows.
  canvas.DrawPoint(-1, 3);
  canvas.DrawPoint(64 * 64 * 4);
  canvas.DrawPoint(63, 63);
  EXPECT_EQ(alphaAt(canvas, 63, 63), 4);
}

// A pointer drag with this brush would gain 6 pixels at each end and run from 54 to 186. By touch,
// the line keeps the contacts' own 60 and 180.
TEST_F(CanvasInput, LineToolByTouchIsNotLengthened) {
  TavrinMasking& canvas = canvasWithBrush(24, 256, DrawMode::ShapeLines);
  canvas.enableTouch = true;
  using Phase = eng::RawTouch::Phase;
  backend_.next.touches = {{2, Phase::Began, devicePixel(worldAt(canvas, 60, 80))}};
  step();
  backend_.next.touches = {{2, Phase::Moved, devicePixel(worldAt(canvas, 180, 80))}};
  step();
  backend_.next.touches = {};
  step();
  expectStroke(canvas, 60, 80, 180, 80);
  EXPECT_TRUE(sameBytes(canvas.pixels(), expected.bytes()));
}

TEST_F(CanvasInput, LinePreviewObjectsFollowSizeColourAndDrag) {
  image = picture(128, 128);
  TavrinMasking& canvas = makeCanvas(image, [&](TavrinMasking& c) {
    // Added before the first frame, in which the canvas picks up its line renderer and builds both
    // markers.
    c.object().add<eng::LineRenderer>();
    c.previewLineCircle = {"Marker", [](eng::Engine& e) -> eng::SceneObject& {
                             eng::SceneObject& o = e.create("Marker");
                             o.add<eng::SpriteRenderer>();
                             return o;
                           }};
    c.drawMode = DrawMode::ShapeLines;
    c.brushSize = 10;
    c.Complete = -1000;
  });
  ASSERT_TRUE(canvas.previewLineCircleStart && canvas.previewLineCircleEnd);
  // Idle preview objects are moved far away instead of being switched off, so this position means
  // hidden.
  const eng::Vec3 parked{99999, 99999, 99999};
  EXPECT_EQ(canvas.previewLineCircleStart->position(), parked);
  EXPECT_EQ(canvas.lineRenderer->points, (std::vector<eng::Vec3>{parked, parked}));
  // Brush size 10 gives a marker scale of 8 and a line width of 20, the full diameter.
  EXPECT_FLOAT_EQ(canvas.previewLineCircleEnd->localScale.x, 8);
  EXPECT_FLOAT_EQ(canvas.lineRenderer->startWidth, 20);
  // Alpha 51 of 255 becomes 0.2 in the float colour of the markers and the line.
  canvas.SetPaintColor({255, 0, 0, 51});
  EXPECT_EQ(canvas.previewLineCircleStart->get<eng::SpriteRenderer>()->color, (eng::Color{1, 0, 0, 0.2f}));
  EXPECT_EQ(canvas.lineRenderer->endColor, (eng::Color{1, 0, 0, 0.2f}));

  press(worldAt(canvas, 32, 64));
  moveTo(worldAt(canvas, 96, 64));
  // PixelToWorld adds no half pixel, unlike worldAt: pixel 96 of 128 gives 96 / 128 * 4 - 2 = 1,
  // where worldAt gives 1.015625.
  EXPECT_EQ(canvas.previewLineCircleStart->position(), canvas.PixelToWorld(32, 64));
  EXPECT_EQ(canvas.lineRenderer->points[1], canvas.PixelToWorld(96, 64));
  // Relative to the world origin, across the layer's 4 x 4 units.
  EXPECT_EQ(canvas.PixelToWorld(96, 64), (eng::Vec3{1, 0, 0}));
  release();
  EXPECT_EQ(canvas.previewLineCircleEnd->position(), parked);
  EXPECT_EQ(canvas.lineRenderer->points[0], parked);
}

}  // namespace
}  // namespace loom
