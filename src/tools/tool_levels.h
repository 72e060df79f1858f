#pragma once
// Which levels each tool behaviour acts on. A level not listed gets no action from that
// behaviour.
#include <algorithm>
#include <span>

namespace loom::tool_levels {

constexpr bool listed(std::span<const int> levels, int level) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}
constexpr bool between(int level, int first, int last) { return level >= first && level <= last; }

// Brush head ("UpperSide"): bubbles and child 3 while held.
constexpr int kBrushBubbleLevels[] = {2, 3, 7, 8, 9, 11, 14, 17};
// Soap machine ("SoapUpperSide"): bubbles and child 3 while held.
constexpr int kSoapBubbleLevels[] = {4, 5, 6, 10};
// Air blower ("Blur"): the particle system on child 3 instead of the airflow children.
constexpr int kBlowerParticleLevels[] = {12, 15, 18};
// Scrap picker.
constexpr int kScrapLevels[] = {12, 15, 18};
// Spray guns that tilt while spraying.
constexpr bool tiltsSprayGun(int level) { return between(level, 11, 24); }
// Levels with a level controller, where the every-level particles play.
constexpr bool anyLevel(int level) { return between(level, 1, 24); }
// Levels whose blower ends the stage.
constexpr bool blowerEndsStage(int level) { return between(level, 1, 19); }
// Levels with a dustbin stage.
constexpr bool hasDustbin(int level) { return between(level, 20, 24); }
// Pieces binned before the vacuum comes.
constexpr int kDustbinPieces = 3;

// Waste objects the vacuum must collect before its stage ends; 0 means no count.
struct WasteQuota {
  int level;
  int quota;
};
constexpr WasteQuota kWasteQuotas[] = {
    {1, 7},  {4, 6},   {5, 12},  {6, 12},  {10, 12}, {13, 7}, {16, 7},
    {19, 7}, {20, 7},  {21, 7},  {22, 7},  {23, 7},  {24, 7},
};
constexpr int wasteQuota(int level) {
  for (const WasteQuota& q : kWasteQuotas)
    if (q.level == level) return q.quota;
  return 0;
}

// Levels whose spray gun washes the touched "water" objects (NozelCollision).
constexpr int kNozzleWashLevels[] = {2, 7, 8, 9, 11, 14, 17};
// The level whose own handler always addresses its controller (NozelCollision3).
constexpr int kNozzleWashOwnLevel = 3;

}  // namespace loom::tool_levels
