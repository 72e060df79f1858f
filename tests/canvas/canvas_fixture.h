#pragma once
// A headless scene for one dirt canvas: a main camera, the UI event system and a 4 x 4 unit
// layer quad at the origin carrying TavrinMasking (and, unless told otherwise, terynaam).
#include <functional>
#include <memory>

#include "canvas/TavrinMasking.h"
#include "canvas/span_canvas_pixels.h"
#include "canvas/terynaam.h"
#include "recorded_level_calls.h"
#include "scenes/scene_kit.h"
#include "support/harness.h"

namespace loom {

// What the canvas scene holds besides the layer.
struct CanvasScene {
  bool camera = true;
  bool eventSystem = true;
  bool companion = true;
};

class CanvasFixture : public Harness {
 protected:
  static constexpr float kLayerSide = 4;

  // A fresh engine and process state, for tables of cases inside one test.
  void restart() {
    TearDown();
    backend_.next = {};
    SetUp();
  }

  // An opaque picture with distinct colour bytes.
  static eng::TexturePtr picture(int w, int h, std::uint8_t alpha = 255) {
    auto t = std::make_shared<eng::Texture>(w, h);
    auto raw = t->rawMutable();
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = i % 4 == 3 ? alpha : static_cast<std::uint8_t>(i * 13 + i / 977);
    return t;
  }

  // Builds the scene with the canvas configured by `configure` before its first frame, then
  // runs that frame (the canvas starts in it).
  TavrinMasking& makeCanvas(eng::TexturePtr image, const std::function<void(TavrinMasking&)>& configure = {},
                            CanvasScene scene = {}) {
    if (scene.camera) addMainCamera(engine());
    if (scene.eventSystem) engine().create("EventSystem").add<eng::EventSystem>();
    layerObject = &kit::meshLayer(engine(), "MaskingDust", nullptr, {0, 0, 0}, {kLayerSide, kLayerSide}, std::move(image), {});
    TavrinMasking& canvas = layerObject->add<TavrinMasking>();
    if (configure) configure(canvas);
    if (scene.companion) layerObject->add<terynaam>();
    step();
    return canvas;
  }

  // World point at the centre of canvas pixel (x, y).
  eng::Vec2 worldAt(const TavrinMasking& canvas, float x, float y) const {
    return {(x + 0.5f) / canvas.texWidth * kLayerSide - kLayerSide / 2,
            kLayerSide / 2 - (y + 0.5f) / canvas.texHeight * kLayerSide};
  }

  static std::uint8_t alphaAt(const TavrinMasking& canvas, int x, int y) {
    return canvas.pixels()[(static_cast<std::size_t>(y) * canvas.texWidth + x) * 4 + 3];
  }

  static bool textureMatchesBuffer(const TavrinMasking& canvas) {
    const auto a = canvas.drawingTexture->raw(), b = canvas.pixels();
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

  // Device pixel (top-left origin) of a world point, for touches.
  eng::Vec2 devicePixel(eng::Vec2 world) {
    const eng::Vec3 s = engine().mainCamera()->worldToScreen({world.x, world.y, 0});
    return {s.x, eng::kScreenHeight - s.y};
  }

  // A layer holding `image` as buffer and clearing image: what the canvas starts from.
  static SpanCanvasPixels layerOf(const eng::Texture& image) {
    SpanCanvasPixels layer;
    layer.resize(image.width(), image.height());
    layer.setClearingImage(image.raw());
    layer.restoreAll();
    return layer;
  }

  static bool sameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

  eng::SceneObject* layerObject = nullptr;
};

}  // namespace loom
