#pragma once
// The desktop backend: a resizable window showing the logical portrait screen letterboxed, sound
// through OpenAL Soft, mouse, touch, keys and game controllers through SDL2. Its off-screen mode
// draws the same frames with SDL's software renderer into memory and needs no display and no
// sound device.
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/frame_stats.h"
#include "platform/math.h"

namespace eng {

class SoundMixer;

struct SdlBackendOptions {
  bool offscreen = false;
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  std::string title = "Loomshine";
  // Fills the window the moment it opens, before the first scene is built and drawn.
  Color openingColor{0, 0, 0, 1};
  // Bytes of pixels the GPU copies of textures may hold together (the least recently drawn go first).
  std::size_t textureBudgetBytes = std::size_t{512} << 20;
};

class SdlBackend : public Backend {
 public:
  // Longest frame time reported, so that a stall does not become one huge step.
  static constexpr double kMaxFrameTime = 0.1;

  // Throws std::runtime_error when no window or renderer can be made.
  explicit SdlBackend(const SdlBackendOptions& options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void pollInput(RawInput& out) override;
  bool present(const DrawList& list) override;
  bool readScreen(std::vector<std::uint8_t>& rgba) override;
  AudioDevice& audio() override;
  void vibrate(int milliseconds) override;
  bool openAddress(const std::string& address) override;
  void leave() override;
  void setFullscreen(bool on) override;
  double measuredFrameTime() override;
  bool setText(const std::string& text, int pixelSize, Color32 color, RgbaImage& out) override;
  bool encodePng(const RgbaImage& picture, std::vector<std::uint8_t>& out, std::string& reason) override;

  bool offscreen() const;
  // The mix the sound device plays; off-screen, nothing renders it unless its caller does.
  SoundMixer& mixer();
  // Every vibration asked for, in milliseconds, in order.
  const std::vector<int>& vibrations() const;
  // GPU copies of textures currently held, and the bytes of their pixels.
  std::size_t cachedTextureCount() const;
  std::size_t cachedTextureBytes() const;
  // What the last frame cost to draw.
  const FrameStats& frameStats() const;
  // The window's framebuffer as last presented, `width` x `height` pixels of RGBA: what the
  // window shows where the driver keeps the framebuffer from one present to the next. False
  // off-screen.
  bool readWindow(std::vector<std::uint8_t>& rgba, int& width, int& height);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace eng
