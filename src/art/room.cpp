/*
 * Computes two backdrop pictures pixel by pixel, with rows shared out by forRows. The floor picks
 * a plank and board for each pixel, tints it with noise and darkens the joints, then doubles the
 * result. The shadow takes its alpha from the distance to a turned rounded rectangle. Fixed seeds
 * make the floor the same on every run.
 */
#include "art/room.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/noise.h"
#include "art/rows.h"

namespace art {

// Drawn at half resolution and doubled: the floor is soft background, mostly under the carpet.
Image floor(int w, int h) {
  // Halves are rounded up so that the doubled picture covers odd sizes: 501 becomes 251, then 502,
  // and is cropped below.
  Image img((w + 1) / 2, (h + 1) / 2);
  const Rgba tones[] = {hex(0xC98B52), hex(0xB97942), hex(0xD49C62), hex(0xAE6F3C), hex(0xC2834A)};
  const float plank = img.w / 6.5f;
  // The stretch of 16 makes grain cells 12 pixels wide and 192 tall, so the streaks run along the
  // planks.
  const NoiseGrid grain(img.w, img.h, 1, 12, 2, 71, 16), tone(img.w, img.h, 3, 200, 2, 72);
  const float length = plank * 5.5f;
  std::vector<int> colOf(img.w);
  std::vector<float> lxOf(img.w), offsetOf(img.w);
  // These values depend only on x, so they are worked out once and only read by the row threads.
  // The hashed offset staggers the end joints between planks.
  for (int x = 0; x < img.w; ++x) {
    colOf[x] = static_cast<int>(x / plank);
    lxOf[x] = x - colOf[x] * plank;
    offsetOf[x] = hash2(colOf[x], 0, 70) * length;
  }
  forRows(0, img.h, [&](int y) {
    for (int x = 0; x < img.w; ++x) {
      const int col = colOf[x];
      const float lx = lxOf[x];
      const float run = (y + offsetOf[x]) / length;
      const int board = static_cast<int>(std::floor(run));
      const float ly = (run - board) * length;
      // hash2 stays below 1, so the index is at most 4.
      Rgba c = tones[static_cast<int>(hash2(col, board, 73) * 5)];
      const float rings = fastSin(grain.at(x, y) * 40 + lx * 0.1f + board * 3.1f);
      c = darken(c, 0.05f + 0.07f * rings * rings * rings + (tone.at(x, y) - 0.5f) * 0.2f);
      if (lx < 1.25f || ly < 1.25f) c = darken(c, 0.55f);  // gaps between boards
      else if (lx < 2.5f || ly < 2.5f) c = lighten(c, 0.12f);  // worn bevel
      else if (lx > plank - 2) c = darken(c, 0.12f);
      std::uint8_t* p = img.px(x, y);
      p[0] = static_cast<std::uint8_t>(clamp01(c.r) * 255), p[1] = static_cast<std::uint8_t>(clamp01(c.g) * 255);
      p[2] = static_cast<std::uint8_t>(clamp01(c.b) * 255), p[3] = 255;
    }
  });
  Image full = upscale2x(img);
  if (full.w == w && full.h == h) return full;
  Image cropped(w, h);
  for (int y = 0; y < h; ++y) std::copy(full.px(0, y), full.px(0, y) + w * 4, cropped.px(0, y));
  return cropped;
}

Image carpetShadow(int w, int h) {
  Image img(w, h);
  const float margin = std::min(w, h) * 0.045f;
  const float a = 1.2f * 3.14159265f / 180, ca = std::cos(a), sa = std::sin(a);
  const float cx = w * 0.5f, cy = h * 0.5f, hw = w * 0.5f - margin, hh = h * 0.5f - margin;
  forRows(0, h, [&](int y) {
    for (int x = 0; x < w; ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      // Turns the pixel back by the shadow's angle, so the rectangle can be tested as if it were
      // upright.
      const float u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
      const float d = sdRoundRect(u, v, -hw, -hh, 2 * hw, 2 * hh, margin * 0.5f);
      // Alpha is 0.5 from one margin inside the edge, 0.25 on the edge and 0 from one margin
      // outside.
      const float alpha = 0.5f * (1 - smoothstep(-margin, margin, d));
      std::uint8_t* p = img.px(x, y);
      p[0] = 40, p[1] = 24, p[2] = 14, p[3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
    }
  });
  return img;
}

}  // namespace art
