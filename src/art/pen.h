#pragma once
// Drawing in a picture's own design units: every coordinate and width is multiplied by `s`, so a
// picture designed once comes out at any size.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "art/image.h"
#include "art/tools.h"

namespace art {

struct Pen {
  Image& img;
  float s;

  P at(float x, float y) const { return {x * s, y * s}; }
  Paint linear(float x0, float y0, float x1, float y1, Rgba a, Rgba b) const {
    return Paint::linear(at(x0, y0), at(x1, y1), a, b);
  }
  Paint radial(float x, float y, float r, Rgba inner, Rgba outer) const {
    return Paint::radial(at(x, y), r * s, inner, outer);
  }
  void rect(float x, float y, float w, float h, float r, const Paint& p, float opacity = 1) const {
    fillRoundRect(img, x * s, y * s, w * s, h * s, r * s, p, opacity);
  }
  void circle(float x, float y, float r, const Paint& p, float opacity = 1) const {
    fillCircle(img, x * s, y * s, r * s, p, opacity);
  }
  void ellipse(float x, float y, float rx, float ry, const Paint& p, float opacity = 1) const {
    fillEllipse(img, x * s, y * s, rx * s, ry * s, p, opacity);
  }
  void poly(std::initializer_list<P> pts, const Paint& p, float round = 0, float opacity = 1) const {
    std::vector<P> scaled;
    for (P q : pts) scaled.push_back(at(q.x, q.y));
    fillPolygon(img, scaled, p, round * s, opacity);
  }
  void line(float x0, float y0, float x1, float y1, float width, const Paint& p, float opacity = 1) const {
    strokeLine(img, at(x0, y0), at(x1, y1), width * s, p, opacity);
  }
  void path(std::initializer_list<P> pts, float width, const Paint& p, float opacity = 1) const {
    std::vector<P> scaled;
    for (P q : pts) scaled.push_back(at(q.x, q.y));
    strokePolyline(img, scaled, width * s, p, opacity);
  }
  void ring(float x, float y, float r, float width, const Paint& p, float opacity = 1) const {
    strokeCircle(img, x * s, y * s, r * s, width * s, p, opacity);
  }
  // Soft shadow under everything drawn so far, offsets in design units.
  void shadow(float dx = 4, float dy = 8, float blurRadius = 6, float opacity = 0.35f) const {
    addDropShadow(img, static_cast<int>(dx * s + 0.5f), static_cast<int>(dy * s + 0.5f),
                  std::max(1, static_cast<int>(blurRadius * s + 0.5f)), opacity);
  }
};

// A picture of `w` x `h` design units drawn at `size` pixels per `h` units.
inline Image canvasFor(float w, float h, int size) { return Image(static_cast<int>(w * size / h + 0.5f), size); }

// Design point (x, y) of such a picture as pixels from its centre, y up.
inline PixelOffset offsetFromCentre(float x, float y, float w, float h, int size) {
  const float s = size / h;
  return {(x - w / 2) * s, (h / 2 - y) * s};
}

}  // namespace art
