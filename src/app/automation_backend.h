#pragma once
// Stands between the engine and the device for automation: mixes scripted input into the
// device's input and lets the driver skip drawing frames nobody will look at (headless runs).
// Skipped frames lose nothing: textures keep their changed rectangles until a frame is drawn.
#include <functional>
#include <memory>

#include "app/scripted_pointer.h"
#include "platform/backend/backend.h"

namespace app {

class AutomationBackend : public eng::Backend {
 public:
  explicit AutomationBackend(eng::Backend& device) : device_(device) {}

  void setScript(std::unique_ptr<ScriptedPointer> script) { script_ = std::move(script); }
  // Scripted input waits until this holds: world points need the first scene's camera.
  std::function<bool()> scriptReady;
  // Unscaled time since start that the coming frame reaches; scripted events due by then apply.
  void setFrameEndTime(double time) { frameEndTime_ = time; }
  // Asked at each frame's draw; unset means every frame is drawn.
  std::function<bool()> shouldDraw;
  // Writes into each frame's input after the device and the script (the bot of --autoplay).
  std::function<void(eng::RawInput&)> player;

  void pollInput(eng::RawInput& out) override {
    device_.pollInput(out);
    if (script_ && (!scriptReady || scriptReady())) script_->apply(frameEndTime_, out);
    if (player) player(out);
  }
  bool present(const eng::DrawList& list) override { return (!shouldDraw || shouldDraw()) && device_.present(list); }
  bool readScreen(std::vector<std::uint8_t>& rgba) override { return device_.readScreen(rgba); }
  eng::AudioDevice& audio() override { return device_.audio(); }
  void vibrate(int milliseconds) override { device_.vibrate(milliseconds); }
  bool openAddress(const std::string& address) override { return device_.openAddress(address); }
  void setFullscreen(bool on) override { device_.setFullscreen(on); }
  void leave() override { device_.leave(); }
  double measuredFrameTime() override { return device_.measuredFrameTime(); }
  bool setText(const std::string& text, int pixelSize, eng::Color32 color, eng::RgbaImage& out) override {
    return device_.setText(text, pixelSize, color, out);
  }
  bool encodePng(const eng::RgbaImage& picture, std::vector<std::uint8_t>& out, std::string& reason) override {
    return device_.encodePng(picture, out, reason);
  }

 private:
  eng::Backend& device_;
  std::unique_ptr<ScriptedPointer> script_;
  double frameEndTime_ = 0;
};

}  // namespace app
