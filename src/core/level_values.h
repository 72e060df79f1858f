#pragma once
// Scene values of a level, part of its roster row: the carpet's picture size, the dirt layers'
// brush radii and thresholds, the tools' rates, and where waste, stains and broken pieces lie
// (carpet-local units from the carpet centre). The level scene builder reads them.
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace loom {

struct LevelRow;

// How far the waste and stains spread over a carpet: by its size against level 1's
// (rectangles), or squeezed into a round, oval or runner outline.
enum class CarpetReach { Rectangle, Round, Oval, Runner };

struct LevelSceneValues {
  int carpetDesign = 0;        // the hand-made design art::carpet draws
  std::uint32_t designSeed = 0;  // or, when not 0, the seed of the generated design drawn instead
  int carpetWidthPx = 860;
  int carpetHeightPx = 1240;
  // A shaped carpet (round, star, runner, oval…) has no fringe rows: its layers cover the
  // whole picture and are cut to its outline.
  bool shaped = false;
  CarpetReach reach = CarpetReach::Rectangle;

  // Dust layer, cleared by the brush: radius in layer pixels, and the coverage value at which
  // it completes (50: about three quarters of the layer wiped).
  int dustBrushRadiusPx = 88;
  float dustComplete = 50;
  std::uint32_t dustSeed = 1;
  // How much of the carpet the dust hides (1: all of it); below 1 the design shows through.
  float dustOpacity = 0.78f;
  // Wet layer, cleared by the wiper's blade.
  int wiperBrushRadiusPx = 100;
  float wetComplete = 50;
  // Soap layer, painted in with foam; painting layers complete when the value has fallen this
  // low (-50: about three quarters painted).
  int soapBrushRadiusPx = 96;
  float soapComplete = -50;

  // Spray: the water layer rises from 0 to 0.9 at Speed x 0.1 per second of contact.
  int spraySpeed = 2;
  // Blower: the clean look rises from 0 to 0.99 at Speed x 0.1 per second of contact.
  int blowerSpeed = 2;
  // Dust brush handler rate (dust patches tagged "Dust"; the levels clear dust on a canvas).
  int dustBrushSpeed = 3;
  // Scrap picker: waste fades at Speed x 0.5 per second of contact; from full opacity to the
  // 0.1 at which it counts as picked up in 0.3 s, while it rides in the picker's jaws.
  int scrapSpeed = 6;

  std::vector<eng::Vec2> wastePlaces;
  eng::Vec2 ketchupPlace{1.2f, -2.2f};
  float stainStartAlpha = 0.92f;
  eng::Vec2 papersPlace{-1.4f, 2.2f};
  eng::Vec2 feetPlace{1.3f, -1.6f};
  std::vector<eng::Vec2> piecePlaces;  // broken pieces, dragged into the dustbin

  // Dirt layers cover the woven body (the carpet without its fringe rows), or all of a shaped
  // carpet's picture.
  int layerWidthPx() const { return carpetWidthPx; }
  int layerHeightPx() const { return shaped ? carpetHeightPx : carpetHeightPx * 29 / 31; }
};

// A carpet to lay a level's dirt on.
struct CarpetLaying {
  int design = 0;
  std::uint32_t designSeed = 0;
  int w = 860, h = 1240;
  bool shaped = false;
  CarpetReach reach = CarpetReach::Rectangle;
  float mirror = 1;          // -1: waste and stains lie the other way round
  int firstWasteSpot = 0;    // where in the list of waste spots the level starts taking them
  int stainSpots = 0;        // which of the stain arrangements it uses (0: the first levels')
  std::uint32_t dustSeed = 1;
  float dustOpacity = 0.78f;
};
// The values of a carpet laid out for the row's chain: as many waste places as it collects,
// stains, and broken pieces for the dustbin.
LevelSceneValues layCarpet(const CarpetLaying& carpet, const LevelRow& row);
// The values of a hand-made level's carpet.
LevelSceneValues handMadeCarpet(const LevelRow& row);

}  // namespace loom
