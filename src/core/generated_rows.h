#pragma once
// The rows of the generated carpets: the endless levels after the last hand-made one
// (CarpetCleaningScene25 ... up to level 1,000,000), each from the seed of its number, and the
// carpet of the day, whose level number is the date's digits (YYYYMMDD, above every endless
// number) and whose seed is mixed from them. A row is made only when something asks for it (its
// scene, its grid card) and kept for the process.
#include <cstdint>

#include "core/level_roster.h"

namespace loom {

inline constexpr int kLastEndlessLevel = 1'000'000;

// The first endless level: the one after the last hand-made level.
int firstEndlessLevel();
bool isEndlessLevel(int level);
// A level number that is a real date from 1900 to 9999 in digits.
bool isDailyLevel(int yyyymmdd);
std::uint32_t dailySeed(int yyyymmdd);
// The seed of an endless or daily level.
std::uint32_t levelSeed(int level);

// What the carpet's design decides about the row: the picture's size and outline.
struct CarpetShape {
  int widthPx = 860, heightPx = 1240;
  bool shaped = false;
  CarpetReach reach = CarpetReach::Rectangle;
  int design = 0;  // a hand-made design to draw instead of the seed's own (0: the seed's)
};
// Where the shapes come from: the art's designs, handed in by the scenes when they register
// (the core cannot draw). Until then a seed borrows the shape and design of a hand-made carpet.
using CarpetShapeOfSeed = CarpetShape (*)(std::uint32_t seed);
void setCarpetShapes(CarpetShapeOfSeed shapes);
CarpetShape carpetShapeOf(std::uint32_t seed);

// The row of endless or daily `level` for a carpet of `shape`: one of the five chains with its
// tools, timing taken from a hand-made level of that chain, values within the spans the
// hand-made levels use, and waste, stains and pieces placed on the carpet, all from the seed.
LevelRow makeGeneratedRow(int level, const CarpetShape& shape);
// The row of endless or daily `level`, made on the first ask and kept for the process; nullptr
// for any other number. levelRow() answers with it.
const LevelRow* generatedRow(int level);
// The daily level "DailyCarpetScene" plays: set by its scene when built (0 until then).
int playedDailyLevel();
void setPlayedDailyLevel(int level);

}  // namespace loom
