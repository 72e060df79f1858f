#include "scenes/level_carpet_picture.h"

#include "art/carpet.h"
#include "art/carpet_design.h"

namespace loom {

namespace {

// How far a generated outline lets the waste spread, as the hand-made carpets of that outline do.
CarpetReach reachOf(art::Outline outline) {
  switch (outline) {
    case art::Outline::Round:
    case art::Outline::Star: return CarpetReach::Round;
    case art::Outline::Oval:
    case art::Outline::Hide: return CarpetReach::Oval;
    case art::Outline::Runner: return CarpetReach::Runner;
    case art::Outline::Rectangle: break;
  }
  return CarpetReach::Rectangle;
}

}  // namespace

art::Image levelCarpetPicture(const LevelSceneValues& values, int w, int h) {
  if (values.designSeed) return art::carpet(art::carpetDesignFor(values.designSeed), w, h);
  return art::carpet(values.carpetDesign, w, h);
}

CarpetShape generatedCarpetShape(std::uint32_t seed) {
  const art::CarpetDesign design = art::carpetDesignFor(seed);
  return {design.widthPx, design.heightPx, design.shaped(), reachOf(design.outline), 0};
}

}  // namespace loom
