#pragma once
// The three families of carpet designs, each drawing one design into a prepared picture. Designs
// are numbered across the families: the normal ones first, then the royal ones, then the special
// shapes; each family takes the design's number.
#include "art/carpet_kit.h"

namespace art {

inline constexpr int kNormalDesigns = 10;
inline constexpr int kRoyalDesigns = 9;
inline constexpr int kSpecialDesigns = 5;
inline constexpr int kFirstRoyalDesign = kNormalDesigns + 1;
inline constexpr int kFirstSpecialDesign = kFirstRoyalDesign + kRoyalDesigns;

// `body` is the woven rectangle (fringe excluded).
void drawNormalCarpet(int design, Image& img, kit::Rect body);
void drawRoyalCarpet(int design, Image& img, kit::Rect body);
// Special shapes draw over the whole picture and clear what lies outside their outline.
void drawSpecialCarpet(int design, Image& img);

}  // namespace art
