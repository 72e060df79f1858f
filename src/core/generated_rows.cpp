#include "core/generated_rows.h"

#include <map>
#include <memory>
#include <vector>

#include "core/scene_names.h"

namespace loom {

namespace {

// A small, fast generator with good spread from neighbouring seeds (one multiply-xorshift round
// per draw), the same on every machine.
class SeedDraws {
 public:
  explicit SeedDraws(std::uint32_t seed) : state_(seed) {}
  std::uint32_t next() {
    std::uint32_t z = (state_ += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
  // A value from `from` to `to` in `steps` even steps.
  float between(float from, float to, int steps) { return from + (to - from) * static_cast<float>(below(steps + 1)) / steps; }

 private:
  std::uint32_t state_;
};

constexpr Chain kChains[] = {Chain::Vacuum, Chain::Soap, Chain::SoapMachine, Chain::Scrap, Chain::Dustbin};

// Hand-made levels whose timing a generated row of `chain` may take: every one of the chain but
// a level with the handler no other level shares (its gun addresses its own level only).
std::vector<const LevelRow*> timingsOf(Chain chain) {
  std::vector<const LevelRow*> rows;
  for (const LevelRow& r : levelRoster())
    if (r.chain == chain && r.sprayHandler != SprayHandler::OwnNozzle) rows.push_back(&r);
  return rows;
}

// Until the scenes hand in the art's shapes: a hand-made carpet's, by the seed.
CarpetShape borrowedShape(std::uint32_t seed) {
  const std::span<const LevelRow> roster = levelRoster();
  const LevelSceneValues& v = roster[seed % roster.size()].scene;
  return {v.carpetWidthPx, v.carpetHeightPx, v.shaped, v.reach, v.carpetDesign};
}

CarpetShapeOfSeed& shapes() {
  static CarpetShapeOfSeed source = borrowedShape;
  return source;
}

int& dailyPlayed() {
  static int level = 0;
  return level;
}

// Whether y-m-d names a day of the calendar.
bool realDate(int y, int m, int d) {
  if (m < 1 || m > 12 || d < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

}  // namespace

int firstEndlessLevel() { return levelRoster().back().level + 1; }

bool isEndlessLevel(int level) { return level >= firstEndlessLevel() && level <= kLastEndlessLevel; }

bool isDailyLevel(int yyyymmdd) {
  const int y = yyyymmdd / 10000, m = yyyymmdd / 100 % 100, d = yyyymmdd % 100;
  return y >= 1900 && y <= 9999 && realDate(y, m, d);
}

std::uint32_t dailySeed(int yyyymmdd) { return SeedDraws(static_cast<std::uint32_t>(yyyymmdd) ^ 0xDA11C0DEu).next(); }

std::uint32_t levelSeed(int level) { return isDailyLevel(level) ? dailySeed(level) : static_cast<std::uint32_t>(level); }

void setCarpetShapes(CarpetShapeOfSeed source) { shapes() = source; }

CarpetShape carpetShapeOf(std::uint32_t seed) { return shapes()(seed); }

LevelRow makeGeneratedRow(int level, const CarpetShape& shape) {
  const std::uint32_t seed = levelSeed(level);
  SeedDraws draws(seed);
  const Chain chain = kChains[draws.below(static_cast<int>(std::size(kChains)))];
  const std::vector<const LevelRow*> timings = timingsOf(chain);
  LevelRow r = *timings[static_cast<std::size_t>(draws.below(static_cast<int>(timings.size())))];

  const bool daily = isDailyLevel(level);
  r.level = level;
  r.controller = daily ? "DailyCarpetScript" : "GeneralCarpet" + std::to_string(level) + "Script";
  r.mode = daily ? Mode::Daily : Mode::Endless;
  // What finishing one stores is the mode's own (core/endless_progress.h), not a level key.
  r.startKeys.clear();
  r.forwardKeys.clear();
  r.openKeys.clear();
  r.opensLevel = 0;
  r.grid = daily ? scenes::MainMenu : scenes::EndlessGrid;
  r.skipOfferClicks = false;
  r.failureFreesSettings = false;
  r.levelCompleteJingle = true;
  r.tools.clear();
  // The soap machine's quota spans the hand-made 6 to 12; the runner has room for 7.
  if (chain == Chain::SoapMachine) r.wasteQuota = 6 + draws.below(7);
  if (shape.reach == CarpetReach::Runner) r.wasteQuota = std::min(r.wasteQuota, 7);

  CarpetLaying c{.design = shape.design,
                 .designSeed = shape.design ? 0u : seed,
                 .w = shape.widthPx,
                 .h = shape.heightPx,
                 .shaped = shape.shaped,
                 .reach = shape.reach};
  c.mirror = draws.below(2) ? -1.0f : 1.0f;
  c.firstWasteSpot = draws.below(12);
  c.stainSpots = draws.below(4);
  c.dustSeed = seed | 0x80000000u;  // clear of the hand-made levels' dust seeds
  c.dustOpacity = draws.between(0.78f, 0.9f, 4);
  r.scene = layCarpet(c, r);
  return r;
}

const LevelRow* generatedRow(int level) {
  if (!isEndlessLevel(level) && !isDailyLevel(level)) return nullptr;
  static std::map<int, std::unique_ptr<const LevelRow>> kept;
  std::unique_ptr<const LevelRow>& row = kept[level];
  if (!row) row = std::make_unique<const LevelRow>(makeGeneratedRow(level, carpetShapeOf(levelSeed(level))));
  return row.get();
}

int playedDailyLevel() { return dailyPlayed(); }

void setPlayedDailyLevel(int level) { dailyPlayed() = level; }

}  // namespace loom
