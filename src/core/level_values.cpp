#include "core/level_values.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

#include "core/level_roster.h"

namespace loom {

namespace {

using eng::Vec2;

// Waste spots spread over a carpet body; a level takes as many as it needs, mirrored and
// squeezed to its carpet. The first seven are level 1's.
constexpr Vec2 kWasteSpots[] = {
    {-2.6f, 4.0f}, {1.9f, 3.3f},   {-0.5f, 1.2f},  {2.6f, -0.8f}, {-2.4f, -1.9f}, {0.6f, -3.6f},
    {-1.2f, 4.9f}, {2.9f, 1.4f},   {-1.6f, -4.4f}, {1.5f, -2.3f}, {-3.0f, 0.6f},  {0.4f, 2.9f},
};
// Broken pieces lie on the carpet's left, across from the bin at the lower right, so that each
// one is a real drag; unlike the waste they are never mirrored.
constexpr Vec2 kPieceSpots[] = {{-2.4f, -2.6f}, {-0.2f, -4.0f}, {-2.8f, 1.2f}};
// The runner is about as narrow as two passes of the vacuum head: its waste lies along both
// edges, alternately, so that one stroke down the middle picks up only part of it.
constexpr Vec2 kRunnerWasteSpots[] = {
    {-1.75f, 5.0f}, {1.8f, 3.4f}, {-1.7f, 1.6f}, {1.75f, -0.1f}, {-1.8f, -1.7f}, {1.7f, -3.4f}, {-1.75f, -5.0f},
};

// Stain arrangements (ketchup, papers, feet marks), on level 1's carpet; the hand-made levels
// use the first.
struct StainSpots {
  Vec2 ketchup, papers, feet;
};
constexpr StainSpots kStainSpots[] = {
    {{1.2f, -2.2f}, {-1.4f, 2.2f}, {1.3f, -1.6f}},
    {{-1.5f, 2.4f}, {1.6f, -2.4f}, {-1.2f, 1.4f}},
    {{1.6f, 2.0f}, {-1.7f, -2.0f}, {0.9f, 1.2f}},
    {{-0.9f, -2.8f}, {1.1f, 2.8f}, {-1.4f, -1.2f}},
};

struct CarpetSize {
  int level, design, w, h;
  bool shaped;
  CarpetReach reach = CarpetReach::Rectangle;
};
// Level, carpet design (art::carpet), picture size, shaped. Proportions differ from level to
// level; the special carpets are shaped.
constexpr CarpetReach kRound = CarpetReach::Round, kRunner = CarpetReach::Runner, kOval = CarpetReach::Oval;
constexpr CarpetSize kCarpetSizes[] = {
    {1, 1, 860, 1240, false},  {2, 2, 900, 1180, false},  {3, 3, 820, 1280, false},  {4, 4, 880, 1220, false},
    {5, 5, 860, 1160, false},  {6, 6, 840, 1260, false},  {7, 7, 900, 1240, false},  {8, 8, 820, 1200, false},
    {9, 9, 880, 1280, false},  {10, 10, 860, 1200, false}, {11, 11, 900, 1260, false}, {12, 12, 880, 1280, false},
    {13, 13, 920, 1240, false}, {14, 14, 860, 1300, false}, {15, 15, 900, 1220, false}, {16, 16, 880, 1260, false},
    {17, 17, 920, 1280, false}, {18, 18, 860, 1240, false}, {19, 19, 900, 1300, false}, {20, 20, 920, 920, true, kRound},
    {21, 21, 860, 1300, true, kRunner}, {22, 22, 940, 940, true, kRound}, {23, 23, 880, 1220, true, kOval},
    {24, 24, 900, 1240, true, kOval},
};

// A shaped carpet squeezes the spots into its outline; rectangles scale them by their size
// against level 1's.
Vec2 spread(const CarpetLaying& c) {
  switch (c.reach) {
    case CarpetReach::Round: return {0.85f, 0.72f};
    case CarpetReach::Oval: return {0.95f, 0.95f};
    case CarpetReach::Runner: return {0.55f, 1.0f};
    case CarpetReach::Rectangle: break;
  }
  return {static_cast<float>(c.w) / 860.0f, static_cast<float>(c.h) / 1240.0f};
}

}  // namespace

LevelSceneValues layCarpet(const CarpetLaying& c, const LevelRow& row) {
  LevelSceneValues v;
  v.carpetDesign = c.design;
  v.designSeed = c.designSeed;
  v.carpetWidthPx = c.w;
  v.carpetHeightPx = c.h;
  v.shaped = c.shaped;
  v.reach = c.reach;
  v.dustSeed = c.dustSeed;
  v.dustOpacity = c.dustOpacity;
  const Vec2 reach = spread(c);
  auto place = [&](Vec2 spot) { return Vec2{spot.x * reach.x * c.mirror, spot.y * reach.y}; };

  // The runner's waste spots are its own and lie as they stand.
  const bool runner = c.reach == CarpetReach::Runner;
  const std::span<const Vec2> spots = runner ? std::span<const Vec2>(kRunnerWasteSpots) : std::span<const Vec2>(kWasteSpots);
  const std::size_t wastes = row.chain == Chain::Scrap ? 6 : static_cast<std::size_t>(std::max(row.wasteQuota, 0));
  for (std::size_t i = 0; i < std::min(wastes, spots.size()); ++i) {
    const Vec2 spot = spots[(i + static_cast<std::size_t>(c.firstWasteSpot)) % spots.size()];
    v.wastePlaces.push_back(runner ? spot : place(spot));
  }
  if (row.chain == Chain::Dustbin)
    for (Vec2 spot : kPieceSpots) v.piecePlaces.push_back({spot.x * reach.x, spot.y * reach.y});
  const StainSpots& stains = kStainSpots[static_cast<std::size_t>(c.stainSpots) % std::size(kStainSpots)];
  v.ketchupPlace = place(stains.ketchup);
  v.papersPlace = place(stains.papers);
  v.feetPlace = place(stains.feet);
  return v;
}

LevelSceneValues handMadeCarpet(const LevelRow& row) {
  for (const CarpetSize& size : kCarpetSizes)
    if (size.level == row.level) {
      CarpetLaying c{.design = size.design, .w = size.w, .h = size.h, .shaped = size.shaped, .reach = size.reach};
      c.mirror = size.level % 2 == 0 ? -1.0f : 1.0f;  // even levels lie the other way round
      c.dustSeed = static_cast<std::uint32_t>(size.level);
      if (size.level == 1) c.dustOpacity = 1;  // the first carpet starts fully grey: a surprise under the brush
      return layCarpet(c, row);
    }
  LevelSceneValues none;
  none.carpetDesign = 0;  // the start-up check reports the missing carpet
  return none;
}

}  // namespace loom
