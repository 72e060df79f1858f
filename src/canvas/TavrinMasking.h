#pragma once
// The paint canvas of one dirt layer. On start it takes over the picture in its mesh's
// material: the picture becomes the clearing image, the material gets the canvas's own texture,
// and from then on pointer or touch contact changes the alpha bytes of a CPU-side buffer that is
// uploaded to that texture. Every stamp ticks the coverage check; once enough of the layer is
// done it posts the stage's end, which the level controller takes on its next update.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "canvas/canvas_pixels.h"
#include "core/operations.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/render/renderers.h"
#include "platform/scene.h"
#include "platform/ui/ui.h"

namespace loom {

enum class DrawMode : std::int32_t {
  Default = 0,      // circular brush
  CustomBrush = 1,  // image brush
  FloodFill = 2,    // draws nothing
  Pattern = 3,      // draws nothing
  ShapeLines = 4,   // straight line drawn on release
  Eraser = 5,       // draws nothing
};

class TavrinMasking : public eng::Component {
 public:
  // Coverage callback: one argument, the coverage value. `owner` tells listeners apart when
  // they unsubscribe.
  struct onAlphaChange {
    const void* owner = nullptr;
    std::function<void(float precentage)> call;
  };

  // The pixel layer every canvas is made with; the benchmarks swap in the reference layer.
  static std::function<std::unique_ptr<CanvasPixels>()> pixelLayerFactory;

  TavrinMasking();
  ~TavrinMasking() override;

  // Settings (set per layer object in the scene) and state, in declared order.
  bool enableTouch = false;
  bool stopTouch = false;
  bool isInitialAlphaZero = false;
  std::uint32_t paintLayerMask = 1u;  // layer 0 only
  bool isFollowObject = false;
  eng::Ref<eng::SceneObject> objectToFollow;
  bool connectBrushStokes = true;
  eng::Color32 paintColor{0, 0, 0, 0};
  std::int32_t brushSize = 24;
  std::int32_t brushSizeX1 = 48;
  std::int32_t brushSizeXbrushSize = 576;
  std::int32_t brushSizeX4 = 96;
  std::int32_t brushSizeDiv4 = 6;
  bool realTimeTexUpdate = true;
  float textureUpdateSpeed = 0.1f;
  float nextTextureUpdate = 0;
  float brushAlphaStrength = 0.01f;
  DrawMode drawMode = DrawMode::Default;
  bool useLockArea = false;
  bool useMaskLayerOnly = false;
  bool useThreshold = false;
  bool getAreaSize = false;
  std::vector<std::uint8_t> lockMaskPixels;
  eng::Vec2 canvasSizeAdjust{0, 0};
  std::string targetTexture = "_MainTex";
  eng::FilterMode filterMode = eng::FilterMode::Point;
  eng::Color32 clearColor{255, 255, 255, 255};
  std::vector<eng::TexturePtr> customBrushes;
  std::int32_t selectedBrush = 0;
  std::vector<std::uint8_t> customBrushBytes;
  std::int32_t customBrushWidth = 0, customBrushHeight = 0;
  std::int32_t customBrushWidthHalf = 0;
  std::int32_t texWidthMinusCustomBrushWidth = 0, texHeightMinusCustomBrushHeight = 0;
  eng::Prefab previewLineCircle;
  eng::Ref<eng::SceneObject> previewLineCircleStart, previewLineCircleEnd;
  bool haveStartedLine = false;
  std::int32_t firstClickX = 0, firstClickY = 0;
  bool snapLinesToGrid = false;
  std::int32_t gridResolution = 128;
  std::int32_t gridSize = 10;
  float scaleAdjust = 1;
  static constexpr float BASE_WIDTH = 800;
  static constexpr float BASE_HEIGHT = 480;
  float resolutionScaler = 1;
  bool overrideResolution = false;
  std::int32_t overrideWidth = 1024, overrideHeight = 768;
  std::int32_t texWidth = 0, texHeight = 0;
  bool wasTouching = false, wentOutside = false;
  bool usingClearingImage = false;
  eng::Vec2 pixelUV, pixelUVOld;
  std::vector<eng::Vec2> pixelUVs, pixelUVOlds;
  bool textureNeedsUpdate = false;
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::MeshRenderer> myRenderer;
  eng::Ref<eng::LineRenderer> lineRenderer;
  eng::TexturePtr drawingTexture;
  eng::Ref<eng::EventSystem> eventSystem;
  eng::Touch touch;
  std::int32_t checkAlphaValue = 30;
  float Complete = 0;
  float TotalPainted = 0;
  bool IsRemove = false;
  bool completed = false;
  // The exit operation the layer posts for its level once done, told by the scene that builds
  // it; empty: the layer completes silently.
  std::optional<Operation> endsStage;

  // The pixel buffer and the clearing image (W x H x 4 bytes each).
  std::span<const std::uint8_t> pixels() const { return layer_->bytes(); }
  std::span<const std::uint8_t> clearPixels() const { return layer_->clearingImage(); }

  // Set-up.
  void StartupValidation();
  void InitializeEverything();
  void ReadCurrentCustomBrush();
  void ReadClearingImage();

  // Whole layer.
  void ClearImage(bool updateUndoBuffer);
  void ClearImage() { ClearImage(false); }
  void ClearImageWithImage();
  void ClearImageWithAlphaZero();

  // Setters for scene controls.
  void SetBrushSize(int newSize);
  void SetPaintColor(eng::Color32 newColor);
  void SetDrawModeBrush() { drawMode = DrawMode::Default; }
  void SetDrawModeShapes() { drawMode = DrawMode::CustomBrush; }
  void SetDrawModeFill() { drawMode = DrawMode::FloodFill; }
  void SetDrawModePattern() { drawMode = DrawMode::Pattern; }
  void SetDrawModeLine() { drawMode = DrawMode::ShapeLines; }
  void SetDrawModeEraser() { drawMode = DrawMode::Eraser; }

  // Coverage listeners, told in subscription order.
  void add_OnPrecentageAlphaChange(onAlphaChange listener);
  void remove_OnPrecentageAlphaChange(const onAlphaChange& listener);

  // Drawing.
  void DrawCircle(int x, int y);
  void DrawLine(int startX, int startY, int endX, int endY);
  void DrawLine(eng::Vec2 start, eng::Vec2 end);
  void DrawShapeLinePreview(int x, int y);
  int SnapToGrid(int val) const;
  eng::Vec3 PixelToWorld(int x, int y) const;
  void DrawPatternCircle(int, int) {}
  void DrawPoint(int x, int y);
  void DrawPoint(int pixel);

  // Images.
  void EraseWithImage(int x, int y);
  void SetCanvasImage(eng::TexturePtr newTexture);
  eng::TexturePtr GetCanvasAsTexture() const;
  eng::TexturePtr GetScreenshot();

  void onStart() override;
  void onUpdate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  CircleBrush circleBrush() const { return {brushSize, brushSizeX1, brushSizeXbrushSize, brushSizeX4}; }
  CustomStamp customStamp() const;
  std::optional<eng::Vec2> aim(eng::Vec2 screen) const;
  eng::Vec2 pointerAimPoint() const;
  void pointerMode();
  void touchMode();
  void drawByMode(int x, int y);
  void joinStroke(eng::Vec2 from, eng::Vec2 to);
  void DrawCustomBrush(int x, int y);
  void DrawLineWithCustomBrush(int startX, int startY, int endX, int endY);
  void finishLine(eng::Vec2 end, bool lengthen);
  void parkLinePreview();
  void refreshLinePreview();
  void upload();
  void CoverageTick();
  void completeLayer();
  // The layer's clearing image from `image` (shared, not copied), kept for remakeFinishedLayer().
  void useClearingImage(eng::Texture::SharedBytes image);
  // A finished layer shows its final look only: once hidden it lets go of its buffers and
  // texture, and makes them again in that look if it is shown again.
  void releaseFinishedLayer();
  void remakeFinishedLayer();

  std::unique_ptr<CanvasPixels> layer_;
  eng::Texture::SharedBytes clearingImage_;
  bool released_ = false;  // a finished layer's buffers and texture are let go while it is hidden
  std::vector<onAlphaChange> listeners_;
  std::vector<eng::IntRect> changedRects_;
};

}  // namespace loom
