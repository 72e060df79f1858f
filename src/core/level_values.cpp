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

// `reach` squeezes the waste spots onto a shaped carpet; rectangular carpets scale them by
// their size against level 1's. A carpet with waste spots of its own takes them as they stand.
struct CarpetSize {
  int level, design, w, h;
  bool shaped;
  Vec2 reach{0, 0};
  std::span<const Vec2> ownWasteSpots{};
};
constexpr Vec2 kRound{0.85f, 0.72f};
constexpr Vec2 kRunner{0.55f, 1.0f};
constexpr Vec2 kOval{0.95f, 0.95f};
// Level, carpet design (art::carpet), picture size, shaped. Proportions differ from level to
// level; the special carpets are shaped.
constexpr CarpetSize kCarpetSizes[] = {
    {1, 1, 860, 1240, false},  {2, 2, 900, 1180, false},  {3, 3, 820, 1280, false},  {4, 4, 880, 1220, false},
    {5, 5, 860, 1160, false},  {6, 6, 840, 1260, false},  {7, 7, 900, 1240, false},  {8, 8, 820, 1200, false},
    {9, 9, 880, 1280, false},  {10, 10, 860, 1200, false}, {11, 11, 900, 1260, false}, {12, 12, 880, 1280, false},
    {13, 13, 920, 1240, false}, {14, 14, 860, 1300, false}, {15, 15, 900, 1220, false}, {16, 16, 880, 1260, false},
    {17, 17, 920, 1280, false}, {18, 18, 860, 1240, false}, {19, 19, 900, 1300, false}, {20, 20, 920, 920, true, kRound},
    {21, 21, 860, 1300, true, kRunner, kRunnerWasteSpots}, {22, 22, 940, 940, true, kRound}, {23, 23, 880, 1220, true, kOval},
    {24, 24, 900, 1240, true, kOval},
};

Vec2 spread(const CarpetSize& size) {
  if (size.shaped) return size.reach;
  return {static_cast<float>(size.w) / 860.0f, static_cast<float>(size.h) / 1240.0f};
}

LevelSceneValues carpetValues(const CarpetSize& size, const LevelRow& row) {
  LevelSceneValues v;
  v.carpetDesign = size.design;
  v.carpetWidthPx = size.w;
  v.carpetHeightPx = size.h;
  v.shaped = size.shaped;
  v.dustSeed = static_cast<std::uint32_t>(size.level);
  if (size.level == 1) v.dustOpacity = 1;  // the first carpet starts fully grey: a surprise under the brush
  const Vec2 reach = spread(size);
  const float mirror = size.level % 2 == 0 ? -1.0f : 1.0f;  // even levels lie the other way round
  auto place = [&](Vec2 spot) { return Vec2{spot.x * reach.x * (size.level == 1 ? 1.0f : mirror), spot.y * reach.y}; };

  const std::size_t wastes = row.chain == Chain::Scrap ? 6 : static_cast<std::size_t>(std::max(row.wasteQuota, 0));
  if (size.ownWasteSpots.empty())
    for (std::size_t i = 0; i < std::min(wastes, std::size(kWasteSpots)); ++i) v.wastePlaces.push_back(place(kWasteSpots[i]));
  else
    v.wastePlaces.assign(size.ownWasteSpots.begin(), size.ownWasteSpots.begin() + std::min(wastes, size.ownWasteSpots.size()));
  if (row.chain == Chain::Dustbin)
    for (Vec2 spot : kPieceSpots) v.piecePlaces.push_back({spot.x * reach.x, spot.y * reach.y});
  v.ketchupPlace = place(v.ketchupPlace);
  v.papersPlace = place(v.papersPlace);
  v.feetPlace = place(v.feetPlace);
  return v;
}

}  // namespace

LevelSceneValues handMadeCarpet(const LevelRow& row) {
  for (const CarpetSize& size : kCarpetSizes)
    if (size.level == row.level) return carpetValues(size, row);
  LevelSceneValues none;
  none.carpetDesign = 0;  // the start-up check reports the missing carpet
  return none;
}

}  // namespace loom
