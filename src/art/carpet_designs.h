#pragma once
// The three families of carpet designs, each drawing one level's carpet into a prepared picture.
#include "art/carpet_kit.h"

namespace art {

// `body` is the woven rectangle (fringe excluded).
void drawNormalCarpet(int level, Image& img, kit::Rect body);  // levels 1-10
void drawRoyalCarpet(int level, Image& img, kit::Rect body);   // levels 11-19
// Special shapes draw over the whole picture and clear what lies outside their outline.
void drawSpecialCarpet(int level, Image& img);  // levels 20-24

}  // namespace art
