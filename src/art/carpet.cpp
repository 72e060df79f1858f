#include "art/carpet.h"

#include <algorithm>

#include "art/carpet_designs.h"

namespace art {

int carpetFringe(int h) { return std::max(4, static_cast<int>(h * 0.035f)); }

Image carpet(int level, int w, int h) {
  level = std::clamp(level, 1, 24);
  Image img(w, h);
  if (level >= 20) {
    drawSpecialCarpet(level, img);
    return img;
  }
  const float f = static_cast<float>(carpetFringe(img.h));
  const kit::Rect body{0, f, static_cast<float>(img.w), img.h - 2 * f};
  kit::fringe(img, body, level <= 10 ? hex(0xF3E9D6) : hex(0xEFE2C6), static_cast<std::uint32_t>(level));
  if (level <= 10) drawNormalCarpet(level, img, body);
  else drawRoyalCarpet(level, img, body);
  kit::weave(img, body, static_cast<std::uint32_t>(level) * 7919u);
  return img;
}

}  // namespace art
