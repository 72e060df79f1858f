#pragma once
// The one small interface between the engine and a device: it takes a finished draw list,
// plays sound commands and reports raw input. The engine builds everything else.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

class Texture;
struct AudioClip;
using ClipPtr = std::shared_ptr<AudioClip>;

// Logical screen: portrait 1080 x 1920 pixels, origin top left, y down (backend coordinates).
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

struct Vertex {
  Vec2 pos;         // logical screen pixels, origin top left, y down
  Color32 color;    // multiplied with the texture
  Vec2 uv;          // texture coordinate, 0..1, v down (row 0 first)
};

enum class TextAlign { Left, Center, Right };

// A picture as plain pixels: RGBA8, straight alpha, row 0 first.
struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4
};

// One draw command. Commands are drawn in list order.
struct DrawCommand {
  enum class Kind { Triangles, Text } kind = Kind::Triangles;
  // Triangles: texture may be null (solid colour); indices reference vertices.
  Texture* texture = nullptr;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  // Text: drawn inside `box` (logical pixels, top-left origin), vertically centred.
  std::string text;
  float fontSize = 48;
  Color32 textColor{255, 255, 255, 255};
  Rect box;
  TextAlign align = TextAlign::Center;
};

// The picture a window shows around the logical screen where its shape differs from the
// screen's: one textured quad of the frame (the room's floor, a menu's backdrop), repeated
// mirrored outward from where the frame draws it, so that it runs on across the edges.
struct Backdrop {
  Texture* texture = nullptr;  // null: a plain colour
  Rect place;                  // logical screen pixels, origin top left, y down
  Vec2 uv0, uv1;               // texture coordinates of the place's top-left and bottom-right corners
  Color32 color{255, 255, 255, 255};
};

struct DrawList {
  Color32 clearColor{20, 16, 14, 255};
  std::vector<DrawCommand> commands;
  // The first drawn picture that fills the window; none leaves the surround the clear colour.
  std::optional<Backdrop> backdrop;
  // Scenes loaded so far: when it changes, textures the new scene does not draw belong to the
  // scene that went and the backend frees its copies of them.
  std::uint64_t sceneLoads = 0;
};

// Raw input as the device reports it, in logical screen pixels (top-left origin, y down).
struct RawTouch {
  int fingerId = 0;
  enum class Phase { Began, Moved, Stationary, Ended, Canceled } phase = Phase::Began;
  Vec2 position;
};

struct RawInput {
  bool quitRequested = false;
  bool backPressed = false;        // back key went down this frame
  bool backHeld = false;           // back key is down (also on the frame it went down)
  bool pointerAvailable = false;   // false: the device reported no pointer state this frame
  Vec2 pointer;                    // primary pointer position
  bool pointerHeld = false;        // primary button or first touch is down
  std::vector<RawTouch> touches;   // real touches this frame
};

// A sound voice the engine controls one to one (an audio source of the scene).
using VoiceId = int;

// The group a sound plays in, with one gain for the whole group: the game's sounds (effects,
// jingles, tool loops) or its music, so that each can be turned down apart from the other.
enum class SoundBus { Effects, Music };

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual VoiceId createVoice(SoundBus bus) = 0;
  virtual void destroyVoice(VoiceId) = 0;
  virtual void play(VoiceId, const ClipPtr& clip, float gain, float pitch, bool loop) = 0;
  virtual void stop(VoiceId) = 0;
  virtual void setParams(VoiceId, float gain, float pitch, bool loop) = 0;
  // Fire-and-forget effect on a small pool so that overlapping effects all sound.
  virtual void playOneShot(const ClipPtr& clip, float gain, float pitch, SoundBus bus) = 0;
  // Every sound of the bus, sounding now or started later, at this gain on top of its own; a
  // change glides over a few milliseconds.
  virtual void setBusGain(SoundBus bus, float gain) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Fill `out` with this frame's input. Called once per frame, first.
  virtual void pollInput(RawInput& out) = 0;
  // Draw one frame. Textures whose pixels changed since their last upload report it
  // through Texture::takeDirtyRect(); the backend uploads only that rectangle. Returns whether
  // the device's picture changed; false when it still shows the frame before.
  virtual bool present(const DrawList& list) = 0;
  // Read back the last presented frame as RGBA8 (kScreenWidth x kScreenHeight, row 0 = top).
  // Returns false when this backend draws nothing.
  virtual bool readScreen(std::vector<std::uint8_t>& rgba) = 0;
  virtual AudioDevice& audio() = 0;
  virtual void vibrate(int milliseconds) = 0;
  // Returns false when nothing on this device could open the address.
  virtual bool openAddress(const std::string& address) = 0;
  virtual void setFullscreen(bool) {}
  // The game is about to end because the player chose to leave it (the device's quit).
  virtual void leave() {}
  // Seconds since the previous call, as measured by the device (headless: not used).
  virtual double measuredFrameTime() { return 1.0 / 60.0; }
  // For pictures the game composes itself (a card to keep or share): one line of text set in
  // the game's font, `pixelSize` high, on a transparent ground. False where nothing sets text.
  virtual bool setText(const std::string& text, int pixelSize, Color32 color, RgbaImage& out) {
    (void)text, (void)pixelSize, (void)color, (void)out;
    return false;
  }
  // The picture as the bytes of a PNG file; false, with `reason`, where that cannot be made.
  virtual bool encodePng(const RgbaImage& picture, std::vector<std::uint8_t>& out, std::string& reason) {
    (void)picture, (void)out;
    reason = "this device makes no PNG pictures";
    return false;
  }
};

}  // namespace eng
