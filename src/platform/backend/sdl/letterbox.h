#pragma once
// Fitting the portrait logical screen into a window of any shape: the largest rectangle of the
// logical aspect ratio inside the window's safe area, centred there, with bars (which the
// backdrop fills) on the remaining sides. ScreenMapping is the one way between the window's
// points and the logical screen: the frame is drawn through it and every pointer reads through it.
#include "platform/math.h"

namespace eng {

struct Letterbox {
  float x = 0, y = 0;  // top-left corner of the screen inside the window
  float scale = 1;     // window pixels per logical pixel
  float width() const;
  float height() const;
  // Window point -> logical screen point (may lie outside the screen, in the bars).
  Vec2 toLogical(Vec2 windowPoint) const;
  // Logical screen point -> window point.
  Vec2 toWindow(Vec2 logicalPoint) const;
};

// Edges of the window the screen keeps clear of, in window pixels.
struct Insets {
  float top = 0, right = 0, bottom = 0, left = 0;
};

Letterbox fitLetterbox(int windowWidth, int windowHeight, const Insets& insets = {});

// A window as its pointer and its drawing see it: its size in the units mouse events come in
// (CSS pixels in a browser page), the size of its drawing surface in pixels (more of them on a
// dense screen, as many as the page lets the canvas have), and the safe-area insets, in window
// units.
struct WindowShape {
  int unitsWidth = 0, unitsHeight = 0;
  int pixelsWidth = 0, pixelsHeight = 0;
  Insets insets;
};

class ScreenMapping {
 public:
  ScreenMapping() = default;
  explicit ScreenMapping(const WindowShape& shape);
  // Where the frame is drawn: surface pixels, its top-left corner on a whole pixel.
  const Letterbox& drawn() const { return box_; }
  // A mouse point, in window units -> logical screen point (outside the screen in the bars).
  Vec2 fromUnits(Vec2 units) const;
  // A touch point, as shares of the window's width and height -> logical screen point.
  Vec2 fromShares(Vec2 shares) const;
  // Logical screen point -> window units: where a person puts a finger to reach it.
  Vec2 toUnits(Vec2 logical) const;

 private:
  Letterbox box_;
  float pixelsPerUnitX_ = 1, pixelsPerUnitY_ = 1;
  float pixelsWidth_ = 0, pixelsHeight_ = 0;
};

}  // namespace eng
