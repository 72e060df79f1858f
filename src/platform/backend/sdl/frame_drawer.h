#pragma once
// Draws a DrawList onto the renderer's current target, the same way on a window's GPU renderer
// and on the software renderer of the off-screen mode. A frame is taken first (texture copies
// brought up to date, the draws kept) and then replayed wherever the logical screen is placed:
// straight into a window's letterbox, into the off-screen surface, or into a texture when the
// picture is read back. Taking a frame leaves out what cannot be seen: everything below the last
// opaque layer that covers the whole screen, layers that are fully transparent and draws that
// lie wholly off the screen. A frame whose draws are the same as the last one's, with no copy
// changed, shows the same picture: take() says so, and the caller need not draw it again.
// The leading draws that have stayed the same for a while (a room, a carpet's base) are drawn
// once into a texture of the target's size, the settled layer, which each frame then copies in
// place of drawing them. Onto a screen whose pixels are known (the driver tells how many frames
// old its back buffer is), only the rectangles whose pixels changed since are drawn again: every
// draw that meets one, clipped to it.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/frame_stats.h"
#include "platform/backend/sdl/gpu_texture_cache.h"
#include "platform/backend/sdl/letterbox.h"
#include "platform/backend/sdl/text_cache.h"

namespace eng {

class FrameDrawer {
 public:
  // Where the logical screen lands on the target: its top-left corner and target pixels per
  // logical pixel.
  struct Placement {
    int x = 0, y = 0;
    float scale = 1;
    bool operator==(const Placement&) const = default;
  };

  FrameDrawer(SDL_Renderer* renderer, std::size_t textureBudgetBytes);
  ~FrameDrawer();
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;
  // Takes the frame's draw list; false when its picture equals the one last taken.
  bool take(const DrawList& list);
  // Draws the frame last taken onto the renderer's current target, the screen (a window's back
  // buffer, a texture that stands for it, the off-screen surface) or, with kPictureOnly, a
  // picture apart. `targetAge`: the screen holds what the replay `targetAge` replays onto it ago
  // drew (1: the last one), so only what changed since is drawn; 0: its pixels are unknown, and
  // the whole frame is drawn. Leaves the renderer with no viewport and a scale of 1.
  static constexpr int kPictureOnly = -1;
  void replay(Placement at, int targetAge);
  // The screen lost what was drawn onto it: the next replays draw the whole frame until they can
  // count back to one drawn whole since.
  void forgetScreen() { shownOnScreen_.clear(); }
  // Whether the screen keeps what was drawn onto it from one frame to the next (a window whose
  // back buffer is known), so that replays may draw only what changed.
  void setScreenKeepsPixels(bool keeps) { screenKeepsPixels_ = keeps; }
  // Where the last replay onto the screen drew, in target pixels.
  const std::vector<IntRect>& drawnOnScreen() const { return drawnOnScreen_; }
  // The frame last taken has another backdrop than the one before: the surround is drawn anew.
  bool backdropChanged() const { return backdropChanged_; }
  // After the frame is shown: releases copies and texts that are no longer drawn.
  void endFrame();
  // What the frame last taken cost: its uploads, and what its replay onto the screen drew.
  const FrameStats& stats() const { return stats_; }
  // The backdrop of the list taken last over the whole of the renderer's current target, around
  // the screen that `box` places in it (a window of `width` x `height` pixels); the surround stays
  // as it is when the list had none. A step of its own, before or after the screen is drawn.
  void drawBackdrop(const Letterbox& box, int width, int height);
  std::size_t cachedTextures() const { return textures_.size(); }
  std::size_t cachedTextureBytes() const { return textures_.bytes(); }
  std::size_t cachedTexts() const { return texts_.size(); }
  TextCache& texts() { return texts_; }

 private:
  // One draw of a taken frame: triangles (a range of the vertex and index buffers) or a text.
  struct Draw {
    SDL_Texture* texture = nullptr;
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    bool text = false;
    std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    SDL_FRect box{};  // text: where its texture goes
    Rect bounds;      // the part of the screen it may touch
    Rect newTexels;   // updated: where the texels it got show
    double area = 0;  // logical screen pixels it covers
    bool updated = false;  // its texture got new pixels in this frame
    bool operator==(const Draw& o) const;  // the same texture at the same place
  };
  struct Frame {
    bool cleared = true;  // false: an opaque layer covers the clear colour
    Color32 clear;
    std::vector<Draw> draws;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void reset();
    bool samePicture(const Frame& other) const;
    // Draw `i` is draw `j` of `before`, with unchanged pixels.
    bool sameDraw(std::size_t i, const Frame& before, std::size_t j) const;
    // Draw `i` is draw `j` of `before`, its pixels perhaps not.
    bool samePlace(std::size_t i, const Frame& before, std::size_t j) const;
    // How many leading draws are those of `before`, with unchanged pixels.
    std::size_t leadingSame(const Frame& before) const;
  };
  // The settled layer: the clear and the first `draws` draws, drawn for placement `at`.
  struct Settled {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::size_t draws = 0;
    Placement at;
  };

  // Index of the last command that covers the whole screen with opaque pixels, or 0.
  std::size_t firstVisible(const DrawList& list);
  void takeTriangles(const DrawCommand& command);
  void takeText(const DrawCommand& command);
  void place(Placement at);
  // Draws `begin` to `end` of the shown frame, those that meet `area` (logical pixels).
  void drawRange(std::size_t begin, std::size_t end, const Rect& area);
  // The rectangles whose pixels differ between `shown_` and the frame taken now.
  void findChanges();
  // Draws the part `clip` (target pixels) of the frame for `at`, the settled layer's first `from` draws copied.
  void drawClipped(Placement at, const IntRect& clip, bool whole, std::size_t from);
  // Leading draws of the shown frame that have stayed the same for kSettleFrames frames.
  std::size_t settledDraws() const;
  // Whether a settled layer drawn for `scale` holds the very pixels the screen would get. A GPU
  // renderer draws into a texture the other way up from a window, and rounds the positions of
  // edges and texels that fall between pixels differently then: a row or column along an edge
  // comes out other than on the window, and shows as a thin stale line where the layer is copied
  // next to pixels kept from draws made straight onto the window. At a scale that is a power of
  // two (a window of the screen's size or half of it) every position is the same either way up;
  // at other scales a GPU window that keeps its pixels draws without the layer. A screen drawn
  // whole every frame (a browser's canvas) keeps the layer: each of its frames agrees with itself.
  bool settledMatchesScreen(float scale) const;
  // Draws the settled layer anew for `at` with `draws` draws; false when no texture could be had.
  bool buildSettled(Placement at, std::size_t draws);

  SDL_Renderer* renderer_;
  GpuTextureCache textures_;
  TextCache texts_;
  std::uint64_t frame_ = 0;
  std::uint64_t sceneLoads_ = 0;
  bool sceneChanged_ = false;
  Frame taking_, shown_;
  std::vector<int> ages_;  // per leading draw of the shown frame: frames it has stayed the same
  Settled settled_;
  bool upsideDownTargets_ = true;  // a GPU renderer: see settledMatchesScreen()
  bool screenKeepsPixels_ = true;
  FrameStats stats_;
  std::optional<Backdrop> backdrop_;
  bool backdropChanged_ = false;
  // Frames taken that changed the picture, and the changes of the last few, each from the one
  // before it.
  struct Damage {
    std::uint64_t serial = 0;
    std::vector<Rect> rects;
    bool whole = true;
  };
  std::uint64_t shownSerial_ = 0;
  std::vector<Damage> damage_;
  // What the last few replays onto the screen drew, the newest last: a frame's serial and placement.
  struct Shown {
    std::uint64_t serial = 0;
    Placement at;
  };
  std::vector<Shown> shownOnScreen_;
  std::vector<IntRect> drawnOnScreen_;
  // The rectangles to draw again onto a screen that holds frame `held` at `at`; nullopt: all of it.
  std::optional<std::vector<Rect>> damageSince(const Shown& held, Placement at) const;
};

}  // namespace eng
