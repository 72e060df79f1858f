// Start-up of the dirt canvas: validation messages and corrections, texture sizes, buffers,
// brush values and setters.
#include <gtest/gtest.h>

#include "canvas/texture_size.h"
#include "canvas_fixture.h"

namespace loom {
namespace {

using eng::LogLevel;

// Starts a canvas under varied settings, pictures and scenes, then reads what start-up left behind
// in its fields, buffers, material and log. Settings go in through a callback that runs before the
// first frame, and the canvas starts in that frame, so results can be read as soon as the canvas
// is returned. Tests of setters go on to call them on the running canvas. Cases that share a test
// need a restart between them, or the log and scene of one would count for the next.
class CanvasSetup : public CanvasFixture {};

TEST_F(CanvasSetup, ValidationRowsLogTheirMessages) {
  // The label does more than name a failing row: two rows are picked out by it below for a check
  // of the corrected value.
  struct Case {
    const char* what;
    std::function<void(TavrinMasking&)> configure;
    LogLevel level;
    std::string message;
  };
  // The rows start from the default settings and change just what their message is about. The last
  // row changes nothing, so its warning appears with the defaults. The area size row turns on
  // useThreshold alone, and that does not silence the warning.
  const Case cases[] = {
      {"shader property", [](TavrinMasking& c) { c.targetTexture = "_DirtTex"; }, LogLevel::Error,
       "Fatal error: Current shader doesn't have a property: '_DirtTex'"},
      {"area size", [](TavrinMasking& c) { c.getAreaSize = c.useThreshold = true; }, LogLevel::Warning,
       "getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, getAreaSize might not work"},
      {"layer mask", [](TavrinMasking& c) { c.paintLayerMask = 0; }, LogLevel::Warning,
       "paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is"},
      {"override height", [](TavrinMasking& c) { c.overrideResolution = true; c.overrideHeight = -3; }, LogLevel::Warning,
       "Invalid overrideHeight:-3"},
      {"scaler", [](TavrinMasking& c) { c.overrideResolution = true; c.resolutionScaler = 0.5f; }, LogLevel::Warning,
       "Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default (1)"},
      {"joined strokes", {}, LogLevel::Warning,
       "Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh borders wrapping"},
  };
  for (const Case& c : cases) {
    restart();
    TavrinMasking& canvas = makeCanvas(picture(8, 8), c.configure);
    EXPECT_TRUE(log().contains(c.level, c.message)) << c.what;
    // These two settings are also put right, not merely reported: the scaler goes from 0.5 back to
    // 1 and the height from -3 to 1.
    if (std::string(c.what) == "scaler") { EXPECT_EQ(canvas.resolutionScaler, 1); }
    if (std::string(c.what) == "override height") { EXPECT_EQ(canvas.overrideHeight, 1); }
  }
}

// Start-up reports what is absent and carries on. The first scene lacks the camera and the event
// system, the second lacks the collider and mesh on the layer itself; the full-sized buffer at the
// end shows that the second start was completed.
TEST_F(CanvasSetup, MissingSceneAndObjectPartsAreReportedAndStartGoesOn) {
  makeCanvas(picture(8, 8), {}, {.camera = false, .eventSystem = false});
  EXPECT_TRUE(log().contains(LogLevel::Error,
                             "No main camera found: the scene needs exactly one active camera tagged \"MainCamera\""));
  EXPECT_TRUE(log().contains(LogLevel::Error, "Cannot find EventSystem object in the scene, UI will have problems"));
  restart();
  TavrinMasking& canvas = makeCanvas(picture(8, 8), [](TavrinMasking& c) {
    // Removed in the callback, so the parts are already gone when the canvas looks for them in its
    // first frame.
    c.object().remove<eng::MeshCollider>();
    c.object().remove<eng::MeshFilter>();
  });
  EXPECT_TRUE(log().contains(LogLevel::Error,
                             "MeshCollider is missing, rays cannot reach the canvas: add a MeshCollider to the canvas object"));
  EXPECT_TRUE(log().contains(LogLevel::Warning, "Mesh is missing, the canvas cannot be seen"));
  // Lines about the canvas name its object.
  for (const eng::LogLine& line : log().lines()) EXPECT_EQ(line.context, "MaskingDust") << line.text;
  EXPECT_EQ(canvas.pixels().size(), 8u * 8 * 4);
}

// A picture on the material wins over the override: the width of 100 is ignored with a warning,
// and the buffers hold 512 * 512 * 4 = 1048576 bytes.
TEST_F(CanvasSetup, PictureDecidesTheSizeAndBecomesTheClearingImage) {
  const auto image = picture(512, 512);
  TavrinMasking& canvas = makeCanvas(image, [](TavrinMasking& c) {
    c.overrideResolution = true;
    c.overrideWidth = 100;
    c.resolutionScaler = 1;
  });
  EXPECT_EQ(canvas.texWidth, 512);
  EXPECT_EQ(canvas.texHeight, 512);
  EXPECT_EQ(canvas.pixels().size(), 1048576u);
  EXPECT_EQ(canvas.clearPixels().size(), 1048576u);
  EXPECT_TRUE(std::equal(canvas.pixels().begin(), canvas.pixels().end(), image->raw().begin()));
  EXPECT_TRUE(canvas.usingClearingImage);
  EXPECT_TRUE(log().contains(LogLevel::Warning,
                             "overrideResolution is not used, when canvas texture is assiged to material, we need to use the texture size"));
  const auto& material = *layerObject->get<eng::MeshRenderer>()->material;
  // The canvas has put its own texture in the place of the picture, so after start-up the material
  // no longer leads to the original.
  EXPECT_EQ(material.texture("_MainTex"), canvas.drawingTexture);
  EXPECT_EQ(canvas.drawingTexture->filter, eng::FilterMode::Point);
  EXPECT_TRUE(textureMatchesBuffer(canvas));
}

// A picture whose texture shares its bytes (the picture cache's) is restored from in place, and
// let go when the canvas goes.
TEST_F(CanvasSetup, ASharedPictureIsTheClearingImageWithoutACopy) {
  const eng::TexturePtr drawn = picture(16, 8);
  // The vector stands in for the cache's storage. The test keeps one owner and shareRaw gives the
  // texture another, which is what the count at the end relies on.
  const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(drawn->raw().begin(), drawn->raw().end());
  auto image = std::make_shared<eng::Texture>(16, 8);
  image->shareRaw(bytes, *bytes);
  TavrinMasking& canvas = makeCanvas(image);
  // Equal addresses, not merely equal contents, prove that no copy was made.
  EXPECT_EQ(canvas.clearPixels().data(), bytes->data());
  EXPECT_TRUE(sameBytes(canvas.pixels(), *bytes));
  EXPECT_TRUE(image->sharesRaw());
  engine().destroy(*layerObject);
  // The frame after destroy lets the canvas go. Its share of the bytes must be gone before the
  // owners are counted.
  step();
  EXPECT_EQ(bytes.use_count(), 2) << "held by the test and the picture's texture alone";
}

// 9000 is logged as invalid and then clamped, 5000 is clamped without the first message, 2 is
// raised to 4 silently, and 300 is kept though it is no power of two. There is no picture, since
// one would set the size itself.
TEST_F(CanvasSetup, OverrideSizesAreCorrectedAndClamped) {
  struct Case { int width, expectedWidth; bool invalidLogged, clampLogged; };
  for (const Case c : {Case{9000, 4096, true, true}, Case{5000, 4096, false, true}, Case{2, 4, false, false},
                       Case{300, 300, false, false}}) {
    restart();
    TavrinMasking& canvas = makeCanvas(nullptr, [&](TavrinMasking& t) {
      t.overrideResolution = true;
      t.overrideWidth = c.width;
      t.overrideHeight = 64;
    });
    EXPECT_EQ(canvas.texWidth, c.expectedWidth) << c.width;
    EXPECT_EQ(canvas.texHeight, 64);
    EXPECT_EQ(log().contains(LogLevel::Warning, "Invalid overrideWidth:" + std::to_string(c.width)), c.invalidLogged);
    EXPECT_EQ(log().contains(LogLevel::Error, "overrideWidth or overrideWidth is invalid - clamping to 4 or 4096"),
              c.clampLogged);
    EXPECT_FALSE(canvas.usingClearingImage);
  }
}

TEST(CanvasTextureSize, FromScreenAndAdjustment) {
  // The adjustment turns 10 into 22.5 at 1080. Added to a width of 1920 it gives 1942.5, and the
  // fraction is dropped.
  const eng::Vec2 adjust = screenScaledAdjust({10, 0}, 1, 1080);
  EXPECT_EQ(adjust, (eng::Vec2{22.5f, 0}));
  EXPECT_EQ(screenTextureSize({1920, 1080}, 1, adjust), (TextureSize{1942, 1080}));
  EXPECT_EQ(screenTextureSize({1080, 1920}, 0.5f, {}), (TextureSize{540, 960}));
  // 1080 * 0.0001 - 5 is negative and 1920 * 0.0001 is below one, so both sides are held at the
  // minimum of 1.
  EXPECT_EQ(screenTextureSize({1080, 1920}, 0.0001f, {-5, 0}), (TextureSize{1, 1}));
}

// A quarter of the 1080 x 1920 screen is 270 x 480. With no picture to start from, the layer is
// filled with the default clear colour, opaque white.
TEST_F(CanvasSetup, WithoutPictureTheLayerIsTheScreenSizeInTheClearColour) {
  TavrinMasking& canvas = makeCanvas(nullptr, [](TavrinMasking& c) { c.resolutionScaler = 0.25f; });
  EXPECT_EQ(canvas.texWidth, 270);
  EXPECT_EQ(canvas.texHeight, 480);
  EXPECT_TRUE(std::all_of(canvas.pixels().begin(), canvas.pixels().end(), [](std::uint8_t b) { return b == 255; }));
}

TEST_F(CanvasSetup, GridSizeFromWidth) {
  // The grid size is a whole number, here 7 for a width of 1000 with the default resolution. A
  // resolution of 0 gives a size of 0.
  EXPECT_EQ(makeCanvas(picture(1000, 4)).gridSize, 7);
  restart();
  EXPECT_EQ(makeCanvas(picture(1000, 4), [](TavrinMasking& c) { c.gridResolution = 0; }).gridSize, 0);
}

// For radius 40 the derived values are 2 * 40 = 80, 40 * 40 = 1600 and 4 * 1600 = 6400. They are
// kept in step with the radius by start-up and by SetBrushSize.
TEST_F(CanvasSetup, BrushValues) {
  TavrinMasking& canvas = makeCanvas(picture(16, 16), [](TavrinMasking& c) { c.brushSize = 40; });
  EXPECT_EQ(canvas.brushSizeX1, 80);
  EXPECT_EQ(canvas.brushSizeXbrushSize, 1600);
  EXPECT_EQ(canvas.brushSizeX4, 6400);
  EXPECT_EQ(canvas.brushSizeDiv4, 6);  // only SetBrushSize recomputes the spacing
  // The radius is held between 1 and 999. At 1 the whole-number quarter is 0, so code that walks a
  // line must accept a spacing of 0.
  canvas.SetBrushSize(0);
  EXPECT_EQ(canvas.brushSize, 1);
  EXPECT_EQ(canvas.brushSizeDiv4, 0);
  canvas.SetBrushSize(5000);
  EXPECT_EQ(canvas.brushSize, 999);
  EXPECT_EQ(canvas.brushSizeDiv4, 249);
  EXPECT_EQ(canvas.brushSizeX4, 4 * 999 * 999);
  canvas.SetDrawModeShapes();
  EXPECT_EQ(canvas.drawMode, DrawMode::CustomBrush);
  canvas.SetDrawModeLine();
  EXPECT_EQ(canvas.drawMode, DrawMode::ShapeLines);
}

TEST_F(CanvasSetup, InitialAlphaZeroAndCustomBrushReadAtStart) {
  const auto brush = picture(32, 20);
  TavrinMasking& canvas = makeCanvas(picture(64, 48), [&](TavrinMasking& c) {
    c.isInitialAlphaZero = true;
    c.drawMode = DrawMode::CustomBrush;
    // The first entry is null and the second is selected, so start-up has to read the chosen brush
    // and not simply the first.
    c.customBrushes = {nullptr, brush};
    c.selectedBrush = 1;
  });
  // Alpha is the fourth byte of a pixel. The assertion stops at the first wrong one instead of
  // reporting thousands.
  for (std::size_t i = 3; i < canvas.pixels().size(); i += 4) ASSERT_EQ(canvas.pixels()[i], 0);
  EXPECT_EQ(canvas.pixels()[0], canvas.clearPixels()[0]);  // colours kept
  EXPECT_EQ(canvas.customBrushWidth, 32);
  EXPECT_EQ(canvas.customBrushHeight, 20);
  EXPECT_EQ(canvas.customBrushWidthHalf, 16);
  // The room left beside the brush: 64 - 32 = 32 across and 48 - 20 = 28 down.
  EXPECT_EQ(canvas.texWidthMinusCustomBrushWidth, 32);
  EXPECT_EQ(canvas.texHeightMinusCustomBrushHeight, 28);
  EXPECT_TRUE(std::equal(canvas.customBrushBytes.begin(), canvas.customBrushBytes.end(), brush->raw().begin()));
  EXPECT_TRUE(textureMatchesBuffer(canvas));
}

TEST_F(CanvasSetup, SetCanvasImageStartsAgainFromTheNewPicture) {
  TavrinMasking& canvas = makeCanvas(picture(64, 64));
  // Marker values: a new picture replaces size and buffers but resets neither the completion flag
  // nor the countdown, as the checks below show.
  canvas.completed = true;
  canvas.checkAlphaValue = 7;
  const auto image = picture(256, 128, 90);
  canvas.SetCanvasImage(image);
  EXPECT_EQ(canvas.texWidth, 256);
  EXPECT_EQ(canvas.texHeight, 128);
  EXPECT_EQ(canvas.pixels().size(), 131072u);
  EXPECT_TRUE(std::equal(canvas.pixels().begin(), canvas.pixels().end(), image->raw().begin()));
  EXPECT_TRUE(canvas.completed);
  EXPECT_EQ(canvas.checkAlphaValue, 7);
  const auto copy = canvas.GetCanvasAsTexture();
  EXPECT_EQ(copy->width(), 256);
  EXPECT_EQ(copy->height(), 128);
  EXPECT_TRUE(std::equal(copy->raw().begin(), copy->raw().end(), canvas.pixels().begin()));
}

// Callers may keep a copy and change it freely, since it is neither the live texture nor an
// earlier copy. Erasing with the image does not count as a stamp, so it brings the next coverage
// scan no closer.
TEST_F(CanvasSetup, EachCopyIsANewTextureAndImageErasingLeavesTheCountdownAlone) {
  TavrinMasking& canvas = makeCanvas(picture(32, 32, 90));
  const auto first = canvas.GetCanvasAsTexture();
  const auto second = canvas.GetCanvasAsTexture();
  EXPECT_NE(first, second);
  EXPECT_NE(first, canvas.drawingTexture);
  canvas.SetBrushSize(2);
  const int countdown = canvas.checkAlphaValue;
  canvas.EraseWithImage(10, 10);
  EXPECT_EQ(canvas.checkAlphaValue, countdown);
}

// A scene control may hand the layer its picture before the layer first becomes active: the
// picture must not be lost, and the start-up initialises once, from it.
TEST_F(CanvasSetup, SetCanvasImageBeforeStartUpIsTheStartingPicture) {
  const auto image = picture(64, 16, 90);
  TavrinMasking& canvas = makeCanvas(picture(32, 32), [&](TavrinMasking& c) {
    c.canvasSizeAdjust = {10, 0};
    // Called while the layer still carries the 32 x 32 picture and has not started. The size of 64
    // x 16 shows which of the two start-up used.
    c.SetCanvasImage(image);
  });
  EXPECT_EQ(canvas.texWidth, 64);
  EXPECT_EQ(canvas.texHeight, 16);
  EXPECT_TRUE(sameBytes(canvas.pixels(), image->raw()));
  EXPECT_EQ(layerObject->get<eng::MeshRenderer>()->material->texture("_MainTex"), canvas.drawingTexture);
  EXPECT_EQ(canvas.canvasSizeAdjust, (eng::Vec2{40, 0}));  // scaled by one initialisation only
}

TEST_F(CanvasSetup, DestructionDropsTextureAndBuffers) {
  TavrinMasking& canvas = makeCanvas(picture(16, 16));
  // A weak pointer, because a shared one would itself keep the texture alive. The canvas reference
  // must not be used once the frame has run.
  const std::weak_ptr<eng::Texture> texture = canvas.drawingTexture;
  engine().destroy(*layerObject);
  step();
  EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace loom
