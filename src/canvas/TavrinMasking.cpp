/*
 * Paints brush strokes into a pixel layer shown as the object's texture, and measures the painted
 * share until the layer counts as complete. Each frame onUpdate() reads the pointer or the
 * touches; aim() casts a ray and turns the hit's UV into a canvas pixel, drawByMode() stamps there
 * and joinStroke() fills the way from the previous point. Stamps change layer_ and not the visible
 * texture: textureNeedsUpdate marks the difference, and upload() copies the changed rectangles to
 * drawingTexture. Stamps also drive CoverageTick(), which reports to the listeners and hands over
 * to completeLayer() when the goal is reached. Start-up has to size the layer and set its clearing
 * image before this works, and a finished layer gives up its pixels while its object is inactive.
 */
#include "canvas/TavrinMasking.h"

#include <algorithm>
#include <string>

#include "canvas/coverage.h"
#include "canvas/line_walk.h"
#include "canvas/span_canvas_pixels.h"
#include "canvas/texture_size.h"
#include "core/game_session.h"
#include "platform/engine.h"

namespace loom {

namespace {

// Length of pixelUVs and pixelUVOlds, which finger ids index directly; touchMode() tests ids
// against it before indexing.
constexpr int kFingerSlots = 20;
// The line preview is hidden by moving it this far away rather than by switching it off.
constexpr eng::Vec3 kParked{99999, 99999, 99999};

eng::Color toColor(eng::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// Cuts toward zero: 3.9 gives 3 and -0.5 gives 0.
int truncated(float v) { return static_cast<int>(v); }

// The direction from a to b with length 1, or zero when they (nearly) coincide.
eng::Vec2 direction(eng::Vec2 a, eng::Vec2 b) {
  const eng::Vec2 d = b - a;
  const float length = d.length();
  // The length test avoids dividing by zero. For a click without movement the zero vector makes
  // finishLine() add nothing to the ends.
  return length > 1e-5f ? d * (1.0f / length) : eng::Vec2{};
}

}  // namespace

// Read once by each constructor, so replacing it affects components constructed afterwards and not
// those that already hold a layer.
std::function<std::unique_ptr<CanvasPixels>()> TavrinMasking::pixelLayerFactory = [] {
  return std::make_unique<SpanCanvasPixels>();
};

TavrinMasking::TavrinMasking() : layer_(pixelLayerFactory()) {}

TavrinMasking::~TavrinMasking() = default;

// Looks up what the other methods need. A missing camera, renderer or event system leaves an empty
// reference that later code tests for, so start-up goes on after logging.
void TavrinMasking::onStart() {
  cam = engine().mainCamera() ? engine().mainCamera()->ref<eng::Camera>() : eng::Ref<eng::Camera>();
  auto* meshRenderer = object().get<eng::MeshRenderer>();
  myRenderer = meshRenderer ? meshRenderer->ref<eng::MeshRenderer>() : eng::Ref<eng::MeshRenderer>();
  if (auto* events = engine().findComponent<eng::EventSystem>()) {
    eventSystem = events->ref<eng::EventSystem>();
  } else {
    engine().log.error("Cannot find EventSystem object in the scene, UI will have problems", object().name);
  }
  // Has to run first: it corrects the override sizes and resolutionScaler that
  // InitializeEverything() then calculates with.
  StartupValidation();
  InitializeEverything();
}

// Reports set-up mistakes without stopping. The override sizes and resolutionScaler are the values
// it changes.
void TavrinMasking::StartupValidation() {
  eng::Log& log = engine().log;
  const std::string& context = object().name;
  if (!engine().mainCamera()) {
    log.error("No main camera found: the scene needs exactly one active camera tagged \"MainCamera\"", context);
  }
  if (!myRenderer || !myRenderer->material || !myRenderer->material->hasProperty(targetTexture)) {
    log.error("Fatal error: Current shader doesn't have a property: '" + targetTexture + "'", context);
  }
  if (getAreaSize && (!useThreshold || !useMaskLayerOnly)) {
    log.warning("getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, getAreaSize might not work",
                context);
  }
  if (paintLayerMask == 0) {
    log.warning("paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is", context);
  }
  // A negative or too large width is brought into 1 to 8192 here, and InitializeEverything()
  // narrows it again to 4 to 4096. So -5 becomes 1 and then 4, while 0 passes this test and
  // becomes 4 there.
  if (overrideResolution && (overrideWidth < 0 || overrideWidth > 8192)) {
    log.warning("Invalid overrideWidth:" + std::to_string(overrideWidth), context);
    overrideWidth = std::clamp(overrideWidth, 1, 8192);
  }
  if (overrideResolution && (overrideHeight < 0 || overrideHeight > 8192)) {
    log.warning("Invalid overrideHeight:" + std::to_string(overrideHeight), context);
    overrideHeight = std::clamp(overrideHeight, 1, 8192);
  }
  if (overrideResolution && resolutionScaler != 1) {
    log.warning("Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default (1)");
    resolutionScaler = 1;
  }
}

// Runs at start-up and again when SetCanvasImage() changes the picture of a started canvas, so it
// has to cope with state left by an earlier run. It leaves completed, TotalPainted and the
// listeners as they are.
void TavrinMasking::InitializeEverything() {
  eng::Log& log = engine().log;
  const std::string& context = object().name;

  if (auto* line = object().get<eng::LineRenderer>()) lineRenderer = line->ref<eng::LineRenderer>();
  if (previewLineCircle) {
    // The test keeps a second initialisation from creating another pair of markers.
    if (!previewLineCircleStart) previewLineCircleStart = engine().instantiate(previewLineCircle).ref();
    if (!previewLineCircleEnd) previewLineCircleEnd = engine().instantiate(previewLineCircle).ref();
  }
  parkLinePreview();
  refreshLinePreview();

  brushSizeX1 = brushSize * 2;
  brushSizeXbrushSize = brushSize * brushSize;
  brushSizeX4 = brushSizeXbrushSize * 4;
  refreshLinePreview();

  canvasSizeAdjust = screenScaledAdjust(canvasSizeAdjust, scaleAdjust, static_cast<float>(eng::kScreenHeight));
  // One current and one previous contact for each finger slot, all starting at zero.
  pixelUVs.assign(kFingerSlots, {});
  pixelUVOlds.assign(kFingerSlots, {});

  if (connectBrushStokes) {
    log.warning("Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh borders wrapping",
                context);
  }
  if (!object().get<eng::MeshCollider>()) {
    log.error("MeshCollider is missing, rays cannot reach the canvas: add a MeshCollider to the canvas object", context);
  }
  const auto* filter = object().get<eng::MeshFilter>();
  if (!filter || !filter->sharedMesh) log.warning("Mesh is missing, the canvas cannot be seen", context);

  if (overrideResolution) {
    if (overrideHeight < 0 || overrideHeight > 4096 || overrideWidth < 0 || overrideWidth > 4096) {
      log.error("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096", context);
    }
    texWidth = std::clamp(overrideWidth, 4, 4096);
    texHeight = std::clamp(overrideHeight, 4, 4096);
  } else {
    const TextureSize size = screenTextureSize(
        {static_cast<float>(eng::kScreenWidth), static_cast<float>(eng::kScreenHeight)}, resolutionScaler, canvasSizeAdjust);
    texWidth = size.width;
    texHeight = size.height;
  }

  eng::Material* material = myRenderer && myRenderer->material ? myRenderer->material.get() : nullptr;
  const eng::TexturePtr picture = material ? material->texture(targetTexture) : nullptr;
  // A picture on the material decides the canvas size, whatever the override or screen size gave
  // above, since ReadClearingImage() accepts a picture of exactly the canvas size and nothing
  // else.
  if (picture) {
    usingClearingImage = true;
    if (overrideResolution) {
      log.warning("overrideResolution is not used, when canvas texture is assiged to material, we need to use the texture size",
                  context);
    }
    texWidth = picture->width();
    texHeight = picture->height();
    layer_->resize(texWidth, texHeight);
    drawingTexture = std::make_shared<eng::Texture>(texWidth, texHeight);
    drawingTexture->name = object().name + " canvas";
    // Must come before setTexture() below: it fetches the picture from the material, and
    // afterwards the material would return the new drawing texture instead. It also needs
    // texWidth, texHeight and drawingTexture to be set already.
    ReadClearingImage();
    material->setTexture(targetTexture, drawingTexture);
  } else {
    drawingTexture = std::make_shared<eng::Texture>(texWidth, texHeight);
    drawingTexture->name = object().name + " canvas";
    if (material) material->setTexture(targetTexture, drawingTexture);
    layer_->resize(texWidth, texHeight);
    // Without a picture the layer restores to its clear colour.
    auto fill = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(texWidth) * texHeight * 4);
    // Four bytes per pixel in the order red, green, blue, alpha.
    for (std::size_t i = 0; i < fill->size(); i += 4) {
      (*fill)[i] = clearColor.r;
      (*fill)[i + 1] = clearColor.g;
      (*fill)[i + 2] = clearColor.b;
      (*fill)[i + 3] = clearColor.a;
    }
    // The shared owner goes along with the bytes, so the buffer outlives this block for later
    // restores.
    useClearingImage({fill, *fill});
  }
  drawingTexture->filter = filterMode;

  // Four bytes per pixel, as in the canvas: 1024 by 512 pixels take 2,097,152 bytes.
  // DrawCustomBrush() compares this size before it uses the mask.
  if (useLockArea) lockMaskPixels.assign(static_cast<std::size_t>(texWidth) * texHeight * 4, 0);
  // Whole pixels per grid cell: 1000 pixels at a resolution of 128 give 7. Zero resolution gives
  // zero, which SnapToGrid() tests for.
  gridSize = gridResolution == 0 ? 0 : texWidth / gridResolution;
  // Needs the final texture size, because the brush limits are calculated from it.
  if (drawMode == DrawMode::CustomBrush) ReadCurrentCustomBrush();
  ClearImage(false);
  // After ClearImage(), which would otherwise bring the alpha back. The colours stay in place
  // under the zero alpha.
  if (isInitialAlphaZero) ClearImageWithAlphaZero();
}

void TavrinMasking::ReadClearingImage() {
  const eng::Material* material = myRenderer && myRenderer->material ? myRenderer->material.get() : nullptr;
  const eng::TexturePtr picture = material ? material->texture(targetTexture) : nullptr;
  // The layer is restored from these bytes one to one, so a picture of another size is refused and
  // the clearing image stays as it was.
  if (!picture || !drawingTexture || picture->width() != texWidth || picture->height() != texHeight) return;
  // When the material already holds the drawing texture, there is nothing to load into itself.
  if (picture != drawingTexture) drawingTexture->loadRaw(picture->raw());
  // A picture shared with the cache is restored from in place.
  useClearingImage(picture->sharedBytes());
}

// The member keeps its own hold on the image because remakeFinishedLayer() has to hand it to the
// layer again after the pixels were released.
void TavrinMasking::useClearingImage(eng::Texture::SharedBytes image) {
  clearingImage_ = std::move(image);
  layer_->shareClearingImage(clearingImage_.owner, clearingImage_.bytes);
}

// Copies the selected brush into the fields customStamp() passes on. They are a snapshot: a change
// of selectedBrush, of the brush list or of the canvas size takes effect when this runs again. A
// 65 pixel wide brush on a 1024 pixel canvas gives a half width of 32 and a limit of 959.
void TavrinMasking::ReadCurrentCustomBrush() {
  // An index out of range and an empty list entry are treated alike: the brush becomes zero by
  // zero with no bytes.
  const bool valid = selectedBrush >= 0 && selectedBrush < static_cast<int>(customBrushes.size()) &&
                     customBrushes[static_cast<std::size_t>(selectedBrush)];
  if (!valid) {
    customBrushBytes.clear();
    customBrushWidth = customBrushHeight = customBrushWidthHalf = 0;
  } else {
    const eng::Texture& brush = *customBrushes[static_cast<std::size_t>(selectedBrush)];
    customBrushWidth = brush.width();
    customBrushHeight = brush.height();
    customBrushBytes.assign(brush.raw().begin(), brush.raw().end());
    customBrushWidthHalf = truncated(static_cast<float>(customBrushWidth) * 0.5f);
  }
  texWidthMinusCustomBrushWidth = texWidth - customBrushWidth;
  texHeightMinusCustomBrushHeight = texHeight - customBrushHeight;
}

void TavrinMasking::ClearImage(bool) {
  if (usingClearingImage) {
    ClearImageWithImage();
    return;
  }
  layer_->fill(clearColor);
  upload();
}

// Goes back to the clearing image and shows it at once, without waiting for onUpdate().
void TavrinMasking::ClearImageWithImage() {
  const bool pending = textureNeedsUpdate;
  layer_->restoreAll();
  upload();
  // upload() lowers the flag, but the input code also reads it to decide whether to join a stroke,
  // so the value from before the clear is put back.
  textureNeedsUpdate = pending;
}

// Makes the whole canvas transparent, and like ClearImageWithImage() it keeps the pending flag
// across the upload.
void TavrinMasking::ClearImageWithAlphaZero() {
  const bool pending = textureNeedsUpdate;
  layer_->zeroAlpha();
  upload();
  textureNeedsUpdate = pending;
}

// Keeps the derived sizes in step with brushSize, so change the size through here. A size of 10
// gives 20, 100, 400 and 2; below 4 the quarter is 0. The upper limit of 999 keeps the largest
// product at 3,992,004, well inside an int.
void TavrinMasking::SetBrushSize(int newSize) {
  const int n = std::clamp(newSize, 1, 999);
  brushSize = n;
  brushSizeX1 = n * 2;
  brushSizeXbrushSize = n * n;
  brushSizeX4 = brushSizeXbrushSize * 4;
  brushSizeDiv4 = n / 4;
  refreshLinePreview();
}

void TavrinMasking::SetPaintColor(eng::Color32 newColor) {
  paintColor = newColor;
  refreshLinePreview();
}

void TavrinMasking::add_OnPrecentageAlphaChange(onAlphaChange listener) { listeners_.push_back(std::move(listener)); }

void TavrinMasking::remove_OnPrecentageAlphaChange(const onAlphaChange& listener) {
  // Like a delegate list: the latest subscription of that listener goes.
  for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
    // Listeners are told apart by owner alone. An owner that is not in the list removes nothing.
    if (it->owner == listener.owner) {
      // A reverse iterator's base() points one element further on, so stepping once more first
      // gives the element found. The erase invalidates the iterators, hence the return.
      listeners_.erase(std::next(it).base());
      return;
    }
  }
}

// Draws first and uploads afterwards, so a stroke can show in the same frame. While stopTouch is
// set, neither happens and pending pixels wait.
void TavrinMasking::onUpdate() {
  if (stopTouch) return;
  if (enableTouch) touchMode();
  else pointerMode();
  const double now = engine().clock.time();
  // With realTimeTexUpdate pending changes go up in the same frame; otherwise uploads keep a
  // distance of textureUpdateSpeed seconds. At a speed of 0.1, an upload at 5.0 puts the next one
  // after 5.1.
  if (textureNeedsUpdate && (realTimeTexUpdate || now > nextTextureUpdate)) {
    nextTextureUpdate = static_cast<float>(now + textureUpdateSpeed);
    upload();
  }
}

// Turns a screen point into canvas pixels, or nothing when there is no camera or the ray misses.
// On a 1024 by 512 canvas a hit at UV (0.5, 0.25) gives (512, 128).
std::optional<eng::Vec2> TavrinMasking::aim(eng::Vec2 screen) const {
  if (!cam) return std::nullopt;
  const auto hit = engine().physics.raycast(cam->screenPointToRay(screen), paintLayerMask);
  if (!hit) return std::nullopt;
  return eng::Vec2{hit->uv.x * static_cast<float>(texWidth), hit->uv.y * static_cast<float>(texHeight)};
}

// When following an object, its place on the screen replaces the pointer's position. Whether the
// pointer is pressed still comes from the input.
eng::Vec2 TavrinMasking::pointerAimPoint() const {
  if (isFollowObject && objectToFollow && cam) return cam->worldToScreen(objectToFollow->position()).xy();
  return engine().input.pointerPosition();
}

// One frame of painting with a single pointer. pixelUV is the latest contact and pixelUVOld the
// point the next joining line starts from.
void TavrinMasking::pointerMode() {
  const eng::Input& input = engine().input;
  if (eventSystem && (eventSystem->pointerOverUI() || eventSystem->selected())) return;
  // With a lock area, the frame of a press that misses the canvas is skipped.
  if (input.pointerDown() && useLockArea && !aim(pointerAimPoint())) return;
  if (input.pointerHeld()) {
    const auto contact = aim(pointerAimPoint());
    if (!contact) {
      wentOutside = true;
      return;
    }
    pixelUVOld = pixelUV;
    pixelUV = *contact;
    // Coming back onto the canvas starts a new piece of stroke at the entry point. Otherwise a
    // line would run from where the pointer left to where it returned.
    if (wentOutside) {
      pixelUVOld = pixelUV;
      wentOutside = false;
    }
    drawByMode(truncated(pixelUV.x), truncated(pixelUV.y));
    textureNeedsUpdate = true;
  }
  // On a press the previous point is moved to the new contact, before the join below, so that no
  // line is drawn from the end of the last stroke.
  if (input.pointerDown()) {
    if (!aim(pointerAimPoint())) return;
    pixelUVOld = pixelUV;
  }
  if (connectBrushStokes && textureNeedsUpdate) {
    joinStroke(pixelUVOld, pixelUV);
    // The next join starts where this one ended.
    pixelUVOld = pixelUV;
    textureNeedsUpdate = true;
  }
  // The line ends at the last contact on the canvas, which need not be the place of release.
  if (input.pointerUp() && drawMode == DrawMode::ShapeLines) finishLine(pixelUV, true);
}

// The same work as pointerMode(), with a current and a previous contact for each finger so that
// strokes of several fingers do not get connected. One touch over the UI stops all fingers for the
// frame.
void TavrinMasking::touchMode() {
  const auto& touches = engine().input.touches();
  if (eventSystem) {
    for (const eng::Touch& t : touches)
      if (eventSystem->isOverUI(t.position)) return;
    if (eventSystem->selected()) return;
  }
  for (const eng::Touch& current : touches) {
    const int f = current.fingerId;
    // The per-finger slots end at 19; other fingers are ignored.
    if (f < 0 || f >= kFingerSlots) continue;
    // Remembered because the touch list is already empty when the shape line is finished below.
    touch = current;
    const auto slot = static_cast<std::size_t>(f);
    const bool began = current.phase == eng::TouchPhase::Began;
    if (began) {
      wasTouching = true;
      if (useLockArea) {
        const auto contact = aim(current.position);
        if (!contact) {
          wentOutside = true;
          // Leaves the whole method, so touches later in the list are not handled this frame
          // either.
          return;
        }
        pixelUVs[slot] = *contact;
        if (wentOutside) {
          pixelUVOlds[slot] = pixelUVs[slot];
          wentOutside = false;
        }
      }
    }
    // A resting or lifted finger stamps nothing; a miss leaves the finger's slots unchanged.
    if (began || current.phase == eng::TouchPhase::Moved) {
      if (const auto contact = aim(current.position)) {
        pixelUVOlds[slot] = pixelUVs[slot];
        pixelUVs[slot] = *contact;
        drawByMode(truncated(pixelUVs[slot].x), truncated(pixelUVs[slot].y));
        textureNeedsUpdate = true;
      }
    }
    // The slot may still hold the end of an earlier stroke by the same finger id, so a new touch
    // starts with both points equal.
    if (began) pixelUVOlds[slot] = pixelUVs[slot];
    if (connectBrushStokes && textureNeedsUpdate) {
      joinStroke(pixelUVOlds[slot], pixelUVs[slot]);
      pixelUVOlds[slot] = pixelUVs[slot];
      textureNeedsUpdate = true;
    }
  }
  // True once, in the first frame without touches after a finger was down.
  if (wasTouching && touches.empty()) {
    wasTouching = false;
    if (drawMode == DrawMode::ShapeLines && touch.fingerId >= 0 && touch.fingerId < kFingerSlots) {
      finishLine(pixelUVs[static_cast<std::size_t>(touch.fingerId)], false);
    }
  }
}

// Stamps or previews at one canvas pixel. The last three modes draw nothing here.
void TavrinMasking::drawByMode(int x, int y) {
  switch (drawMode) {
    case DrawMode::Default: DrawCircle(x, y); break;
    case DrawMode::CustomBrush: DrawCustomBrush(x, y); break;
    case DrawMode::ShapeLines:
      if (snapLinesToGrid) DrawShapeLinePreview(SnapToGrid(x), SnapToGrid(y));
      else DrawShapeLinePreview(x, y);
      break;
    case DrawMode::FloodFill:
    case DrawMode::Pattern:
    case DrawMode::Eraser:
      break;
  }
}

// Shape lines are left out on purpose of the mode: their pixels are drawn in one go by
// finishLine().
void TavrinMasking::joinStroke(eng::Vec2 from, eng::Vec2 to) {
  if (drawMode == DrawMode::Default) DrawLine(from, to);
  else if (drawMode == DrawMode::CustomBrush) {
    DrawLineWithCustomBrush(truncated(from.x), truncated(from.y), truncated(to.x), truncated(to.y));
  }
}

// Each stamp counts as one coverage tick, including those DrawLine() places along a stroke, so
// long strokes are measured while they are being drawn.
void TavrinMasking::DrawCircle(int x, int y) {
  layer_->stampCircle(x, y, circleBrush(), paintColor.a);
  CoverageTick();
}

// Bundles the brush fields for one stamp. The mask goes along as a raw pointer, null without a
// lock area, so use the result at once and do not keep it across a change of lockMaskPixels.
CustomStamp TavrinMasking::customStamp() const {
  return {customBrushBytes, customBrushWidth, customBrushHeight, customBrushWidthHalf,
          texWidthMinusCustomBrushWidth, texHeightMinusCustomBrushHeight, brushAlphaStrength,
          useLockArea ? lockMaskPixels.data() : nullptr};
}

void TavrinMasking::DrawCustomBrush(int x, int y) {
  // A lock area whose mask is missing (switched on after initialisation) lets nothing through.
  const bool maskMissing = useLockArea && lockMaskPixels.size() != static_cast<std::size_t>(texWidth) * texHeight * 4;
  if (!maskMissing) layer_->stampCustom(x, y, customStamp(), paintColor.a);
  // A stamp held back by the missing mask still counts as a tick.
  CoverageTick();
}

void TavrinMasking::DrawLine(int startX, int startY, int endX, int endY) {
  walkLine(startX, startY, endX, endY, brushSizeDiv4, [this](int x, int y) { DrawCircle(x, y); });
}

void TavrinMasking::DrawLine(eng::Vec2 start, eng::Vec2 end) {
  DrawLine(truncated(start.x), truncated(start.y), truncated(end.x), truncated(end.y));
}

void TavrinMasking::DrawLineWithCustomBrush(int startX, int startY, int endX, int endY) {
  walkLine(startX, startY, endX, endY, brushSizeDiv4, [this](int x, int y) { DrawCustomBrush(x, y); });
}

// The first call after a press fixes the start of the line and later calls move its end, until
// finishLine() resets haveStartedLine. No canvas pixels change here.
void TavrinMasking::DrawShapeLinePreview(int x, int y) {
  const eng::Vec3 p = PixelToWorld(x, y);
  if (!haveStartedLine) {
    haveStartedLine = true;
    firstClickX = x;
    firstClickY = y;
    if (lineRenderer) lineRenderer->setPosition(0, p);
    if (previewLineCircleStart) previewLineCircleStart->setPosition(p);
  } else {
    if (lineRenderer) lineRenderer->setPosition(1, p);
    if (previewLineCircleEnd) previewLineCircleEnd->setPosition(p);
  }
}

// Replaces the preview by real pixels, from the first click to the given end. The pointer path
// asks for the lengthening and the touch path does not.
void TavrinMasking::finishLine(eng::Vec2 end, bool lengthen) {
  parkLinePreview();
  haveStartedLine = false;
  int startX = firstClickX, startY = firstClickY;
  int endX = truncated(end.x), endY = truncated(end.y);
  int extendX = 0, extendY = 0;
  if (lengthen) {
    // A quarter of the brush radius beyond each end.
    const eng::Vec2 d = direction({static_cast<float>(firstClickX), static_cast<float>(firstClickY)}, end);
    // With a brush size of 40, a line straight to the right grows by 10 pixels at each end; at 45
    // degrees it grows by 7 in x and 7 in y, since 7.07 is cut.
    extendX = truncated(d.x * static_cast<float>(brushSize) * 0.25f);
    extendY = truncated(d.y * static_cast<float>(brushSize) * 0.25f);
  }
  startX -= extendX;
  startY -= extendY;
  endX += extendX;
  endY += extendY;
  // Snapping comes after the lengthening, so the final end point lies on the grid.
  if (snapLinesToGrid) {
    endX = SnapToGrid(endX);
    endY = SnapToGrid(endY);
  }
  DrawLine(startX, startY, endX, endY);
  textureNeedsUpdate = true;
}

// Integer division drops the remainder: with cells of 8 pixels, 29 becomes 24. The zero test
// avoids a division by zero.
int TavrinMasking::SnapToGrid(int val) const { return gridSize == 0 ? 0 : val / gridSize * gridSize; }

// Assumes a canvas centred on the world origin, so the middle pixel maps to zero. With 1024 pixels
// over 10 units, x = 768 gives 10 * (0.75 - 0.5) = 2.5.
eng::Vec3 TavrinMasking::PixelToWorld(int x, int y) const {
  const eng::Vec2 size = myRenderer ? myRenderer->boundsSize() : eng::Vec2{};
  return {size.x * (static_cast<float>(x) / static_cast<float>(texWidth) - 0.5f),
          size.y * (static_cast<float>(y) / static_cast<float>(texHeight) - 0.5f), 0};
}

// Changes the layer alone: it neither raises textureNeedsUpdate nor counts as a coverage tick, so
// the point shows with the next upload. The overload below and EraseWithImage() behave the same
// way.
void TavrinMasking::DrawPoint(int x, int y) { layer_->drawPoint(x, y, paintColor); }

void TavrinMasking::DrawPoint(int pixel) { layer_->drawPointAt(pixel, paintColor); }

void TavrinMasking::EraseWithImage(int x, int y) { layer_->eraseWithImage(x, y, circleBrush()); }

void TavrinMasking::SetCanvasImage(eng::TexturePtr newTexture) {
  // Before start-up the renderer has not been looked up yet, and start-up's own initialisation
  // takes the new picture from the material.
  eng::MeshRenderer* renderer = myRenderer ? myRenderer.get() : object().get<eng::MeshRenderer>();
  if (renderer && renderer->material) renderer->material->setTexture(targetTexture, std::move(newTexture));
  // Starts the canvas over with the new picture, which discards the strokes painted so far.
  if (started()) InitializeEverything();
}

eng::TexturePtr TavrinMasking::GetCanvasAsTexture() const {
  auto copy = std::make_shared<eng::Texture>(truncated(static_cast<float>(texWidth) / resolutionScaler),
                                             truncated(static_cast<float>(texHeight) / resolutionScaler));
  // A scaler other than 1 gives a texture of another size: it takes what fits, row by row.
  const auto source = layer_->bytes();
  auto target = copy->rawMutable();
  if (source.size() == target.size()) {
    copy->loadRaw(source);
  } else {
    // This crops and does not resample: a 1024 by 512 canvas with a scaler of 2 gives a 512 by 256
    // texture holding the first 256 rows, 2048 bytes of each.
    const int rowBytes = std::min(copy->width(), texWidth) * 4;
    for (int y = 0; y < std::min(copy->height(), texHeight); ++y) {
      std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(y) * texWidth * 4, rowBytes,
                  target.begin() + static_cast<std::ptrdiff_t>(y) * copy->width() * 4);
    }
    copy->apply();
  }
  return copy;
}

// Cuts the canvas area out of the screen. It relies on the vertex order of the mesh: 0 gives the
// left and bottom edge, 2 the right and top, and 3 the lower edge for the height. Without a camera
// or four vertices the result is null; if the screen cannot be read, the texture comes back with
// no picture copied in.
eng::TexturePtr TavrinMasking::GetScreenshot() {
  const auto* filter = object().get<eng::MeshFilter>();
  if (!cam || !filter || !filter->sharedMesh || filter->sharedMesh->vertices.size() < 4) return nullptr;
  const auto& vertices = filter->sharedMesh->vertices;
  const eng::Vec3 p0 = cam->worldToScreen(vertices[0]);
  const eng::Vec3 p2 = cam->worldToScreen(vertices[2]);
  const eng::Vec3 p3 = cam->worldToScreen(vertices[3]);
  auto shot = std::make_shared<eng::Texture>(truncated(p2.x - p0.x), truncated(p2.y - p3.y));
  std::vector<std::uint8_t> screen;
  if (engine().backend().readScreen(screen)) {
    // Screen points count from the bottom left; screen rows and texture rows from the top.
    const int left = truncated(p0.x), bottom = truncated(p0.y);
    for (int ty = 0; ty < shot->height(); ++ty) {
      // On a screen 1000 pixels high with the bottom edge at 100, ty = 0 reads row 899. For a shot
      // 200 high it is written to texture row 199, the lowest one.
      const int screenRow = eng::kScreenHeight - 1 - (bottom + ty);
      for (int tx = 0; tx < shot->width(); ++tx) {
        const int sx = left + tx;
        // Parts of the canvas outside the screen are skipped and keep the texture's initial
        // pixels.
        if (sx < 0 || sx >= eng::kScreenWidth || screenRow < 0 || screenRow >= eng::kScreenHeight) continue;
        const std::size_t at = (static_cast<std::size_t>(screenRow) * eng::kScreenWidth + sx) * 4;
        shot->setPixel(tx, shot->height() - 1 - ty, {screen[at], screen[at + 1], screen[at + 2], screen[at + 3]});
      }
    }
  }
  shot->apply();
  return shot;
}

void TavrinMasking::onDisable() {
  // An unfinished layer keeps its pixels, because its strokes could not be rebuilt from the
  // clearing image. Disabling the component on an active object releases nothing.
  if (completed && drawingTexture && !object().activeInHierarchy()) releaseFinishedLayer();
}

void TavrinMasking::onEnable() {
  if (released_) remakeFinishedLayer();
}

// Frees the pixels but keeps texWidth, texHeight and clearingImage_, from which
// remakeFinishedLayer() rebuilds the layer.
void TavrinMasking::releaseFinishedLayer() {
  // The material holds a share of the texture too, so resetting the member alone would not free
  // it.
  if (myRenderer && myRenderer->material) myRenderer->material->setTexture(targetTexture, nullptr);
  drawingTexture.reset();
  layer_->resize(0, 0);
  released_ = true;
}

// The layer size, its clearing image and the texture all have to be in place before the clear
// below, which restores from the image and uploads to the texture.
void TavrinMasking::remakeFinishedLayer() {
  released_ = false;
  layer_->resize(texWidth, texHeight);
  layer_->shareClearingImage(clearingImage_.owner, clearingImage_.bytes);
  drawingTexture = std::make_shared<eng::Texture>(texWidth, texHeight);
  drawingTexture->name = object().name + " canvas";
  drawingTexture->filter = filterMode;
  if (myRenderer && myRenderer->material) myRenderer->material->setTexture(targetTexture, drawingTexture);
  // As completeLayer() left it: the picture, or its colours with every pixel transparent.
  ClearImageWithImage();
  if (IsRemove) ClearImageWithAlphaZero();
}

void TavrinMasking::onDestroy() {
  drawingTexture.reset();
  layer_->resize(0, 0);
  clearingImage_ = {};
  lockMaskPixels.clear();
}

void TavrinMasking::parkLinePreview() {
  if (lineRenderer) {
    // Both end points are set below, so the line needs at least two.
    if (lineRenderer->points.size() < 2) lineRenderer->setPositionCount(2);
    lineRenderer->setPosition(0, kParked);
    lineRenderer->setPosition(1, kParked);
  }
  if (previewLineCircleStart) previewLineCircleStart->setPosition(kParked);
  if (previewLineCircleEnd) previewLineCircleEnd->setPosition(kParked);
}

// Brings the preview in line with the paint colour and brush size. A brush size of 20 with a
// scaler of 2 gives a line width of 20 and a marker scale of 8.
void TavrinMasking::refreshLinePreview() {
  if (lineRenderer) {
    lineRenderer->startColor = lineRenderer->endColor = toColor(paintColor);
    lineRenderer->startWidth = lineRenderer->endWidth = static_cast<float>(brushSize) * 2.0f / resolutionScaler;
  }
  const float scale = static_cast<float>(brushSize) * 0.8f / resolutionScaler;
  for (const auto& marker : {previewLineCircleEnd, previewLineCircleStart}) {
    if (!marker) continue;
    if (auto* sprite = marker->get<eng::SpriteRenderer>()) sprite->color = toColor(paintColor);
    marker->localScale = eng::Vec3{1, 1, 1} * scale;
  }
}

// Copies just the rectangles changed since they were last taken. The flag goes down even when the
// texture is released and nothing can be copied.
void TavrinMasking::upload() {
  textureNeedsUpdate = false;
  if (!drawingTexture) return;
  changedRects_.clear();
  layer_->takeChanges(changedRects_);
  const auto bytes = layer_->bytes();
  // The rectangles address both buffers with the same layout, so differing sizes rule out a copy.
  if (bytes.size() != drawingTexture->raw().size()) return;
  for (const eng::IntRect& rect : changedRects_) drawingTexture->loadRawRect(bytes, rect);
}

// Summing the coverage is spread out: after a check, the next comes 30 stamps later. Without a
// listener the method stops before TotalPainted and the completion test, so a layer needs a
// subscriber to complete.
void TavrinMasking::CoverageTick() {
  if (--checkAlphaValue != 0) return;
  checkAlphaValue = 30;
  const std::int32_t sum = layer_->coverageSum();
  if (listeners_.empty()) return;
  const float value = coverageValue(sum, static_cast<std::size_t>(texWidth) * texHeight * 4);
  // Works on a copy, so a listener may add or remove subscriptions during its call. TotalPainted
  // still has the previous value while the listeners run.
  const auto listeners = listeners_;
  for (const onAlphaChange& listener : listeners)
    if (listener.call) listener.call(value);
  TotalPainted = value;
  if (!completed && coverageReached(value, Complete, IsRemove)) completeLayer();
}

// Ends the layer once, guarded by completed in CoverageTick(). The remaining spots are finished
// for the player: the layer turns fully transparent when IsRemove is set and shows its whole
// picture otherwise. The disabled collider keeps later rays from hitting this canvas.
void TavrinMasking::completeLayer() {
  if (auto* collider = object().get<eng::MeshCollider>()) collider->setEnabled(false);
  eng::Log& log = engine().log;
  if (IsRemove) {
    log.info("removed");
    ClearImageWithAlphaZero();
  } else {
    log.info("Completed");
    ClearImageWithImage();
  }
  enableTouch = false;
  // From here on onDisable() may release the pixels.
  completed = true;
  if (IsRemove) log.info("Doneeee");
  GameManager& manager = game(engine()).manager;
  // Layers without a value in endsStage finish quietly and leave the stage running.
  if (endsStage) manager.stageEnds.post(manager.CarpetsSelection, *endsStage);
}

}  // namespace loom
