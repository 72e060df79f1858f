/*
 * Picks the family that draws a design from its number. Special shapes get the whole picture and
 * return early; the others are layered as fringe, body, then weave, which must come last because
 * it shades the colours already there.
 */
#include "art/carpet.h"

#include <algorithm>

#include "art/carpet_designs.h"

namespace art {

// The minimum of 4 rows is also the least room in which kit::fringe draws strands; a height of
// 1240 gives 43.
int carpetFringe(int h) { return std::max(4, static_cast<int>(h * 0.035f)); }

int carpetDesigns() { return kNormalDesigns + kRoyalDesigns + kSpecialDesigns; }

Image carpet(int design, int w, int h) {
  design = std::clamp(design, 1, carpetDesigns());
  Image img(w, h);
  if (design >= kFirstSpecialDesign) {
    drawSpecialCarpet(design, img);
    return img;
  }
  const float f = static_cast<float>(carpetFringe(img.h));
  const kit::Rect body{0, f, static_cast<float>(img.w), img.h - 2 * f};
  const bool normal = design < kFirstRoyalDesign;
  kit::fringe(img, body, normal ? hex(0xF3E9D6) : hex(0xEFE2C6), static_cast<std::uint32_t>(design));
  if (normal) drawNormalCarpet(design, img, body);
  else drawRoyalCarpet(design, img, body);
  kit::weave(img, body, static_cast<std::uint32_t>(design) * 7919u);
  return img;
}

}  // namespace art
