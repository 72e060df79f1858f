/*
 * Builds the table of hand-made levels and answers lookups by number, mode and scene name. Small
 * builders layer a chain's defaults over what the level's mode decides, makeRoster adds
 * single-level exceptions, and a last pass fills in what depends on the neighbouring row or the
 * finished row. The table is made once, on first use, and is constant afterwards. Numbers beyond
 * it go to generatedRow, which itself draws on this table for timing and for where endless levels
 * begin.
 */
#include "core/level_roster.h"

#include <vector>

#include "core/generated_rows.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"

namespace loom {

namespace {

// A row with what its mode decides: the keys written at the start and by Forward, the grid and
// the keys that open the next entry of the grid.
LevelRow row(int level, Chain chain, float slideSeconds) {
  LevelRow r;
  r.level = level;
  r.chain = chain;
  r.slideSeconds = slideSeconds;
  // Levels 1 to 10 are Normal, 11 to 19 Royal and 20 upwards Special.
  r.mode = level <= 10 ? Mode::Normal : level <= 19 ? Mode::Royal : Mode::Special;
  r.skipOfferClicks = level <= 5 || level == 11;
  r.failureFreesSettings = level >= 3 && level <= 7;
  switch (r.mode) {
    case Mode::Normal:
      // Having the level's own key among the forward keys matters to level_progress.cpp, which
      // then reads that key as the sign of a finished level. Royal and Special rows lack it, so
      // they use the separate finished key; a Special row's own key is already written at the
      // start and could not tell finished from begun.
      r.forwardKeys = {keys::Level, keys::levelKey(level)};
      r.grid = scenes::NormalGrid;
      r.openKeys = {keys::levelKey(level), keys::Level};
      break;
    case Mode::Royal:
      r.startKeys = {keys::Level};
      r.grid = scenes::RoyalGrid;
      r.openKeys = {keys::levelKey(level)};  // written by the daily rewards' claims
      break;
    case Mode::Special:
      r.startKeys = {keys::Level, keys::levelKey(level)};
      r.grid = scenes::SpecialGrid;
      r.openKeys = {keys::Level, keys::levelKey(level)};
      break;
  }
  r.opensLevel = level + 1;  // the last level of a mode opens nothing (see makeRoster)
  return r;
}

LevelRow vacuum(int level) {
  LevelRow r = row(level, Chain::Vacuum, 0.5f);
  r.wasteQuota = 7;
  return r;
}

LevelRow scrap(int level) {
  LevelRow r = row(level, Chain::Scrap, 0.5f);
  r.blowerThreadAt = Moment::Never;
  return r;
}

// A soap-chain row: the brush's opening, where the soap tool rests, and whether the spray trails a thread.
LevelRow soap(int level, float slideSeconds, eng::Vec3 brushStart, Moment waitingAfter, Moment brushSoundAt,
              eng::Vec3 soapToolPoint, bool sprayThread) {
  LevelRow r = row(level, Chain::Soap, slideSeconds);
  r.brushStart = brushStart;
  r.waitingAfter = waitingAfter;
  r.brushSoundAt = brushSoundAt;
  r.soapToolPoint = soapToolPoint;
  r.startLineDraw = 1;
  r.sprayHandler = SprayHandler::Nozzle;
  r.hidesWasteAtSpray = true;
  r.sprayThread = sprayThread;
  // Levels 11, 14 and 17 have no spray thread, so their blower gets its thread at the slide's
  // start.
  r.blowerThreadAt = sprayThread ? Moment::Arrival : Moment::SlideStart;
  return r;
}

LevelRow soapMachine(int level, Moment vacuumSoundAt, int wasteQuota) {
  LevelRow r = row(level, Chain::SoapMachine, 0.5f);
  r.vacuumSoundAt = vacuumSoundAt;
  r.wasteQuota = wasteQuota;
  r.sprayThread = true;
  r.washesPapersAndFeet = true;
  r.hidesWasteAtSpray = true;
  return r;
}

LevelRow dustbin(int level, Moment vacuumSoundAt) {
  LevelRow r = row(level, Chain::Dustbin, 0.5f);
  r.vacuumSoundAt = vacuumSoundAt;
  r.wasteQuota = 7;
  r.blowerThreadAt = Moment::Never;
  return r;
}

std::vector<LevelRow> makeRoster() {
  using M = Moment;
  constexpr eng::Vec3 rest = kToolRest, vrest = kVacuumRest;

  LevelRow l1 = vacuum(1);
  l1.stopsLoopChannels = true;
  l1.sprayThread = true;

  LevelRow l3 = soap(3, 0.5f, vrest, M::Arrival, M::InWaiting, rest, true);
  l3.startLineDraw = 2;
  // ownNozzleLevel() finds this row by its handler, and timingsOf in generated_rows.cpp leaves it
  // out when a generated carpet borrows timing.
  l3.sprayHandler = SprayHandler::OwnNozzle;
  l3.wiperDeletedAfterLeaving = true;
  l3.levelCompleteJingle = false;

  LevelRow l4 = soapMachine(4, M::InWaiting, 6);
  l4.hidesWasteAtSpray = false;
  l4.levelCompleteJingle = false;

  LevelRow l5 = soapMachine(5, M::InWaiting, 12);
  l5.washesPapersAndFeet = false;
  l5.sprayExit = l5.wiperExit = kShortExit;
  l5.wiperRest = l5.blowerRest = vrest;

  LevelRow l6 = soapMachine(6, M::InWaiting, 12);
  l6.sprayRest = vrest;

  LevelRow l7 = soap(7, 0.5f, rest, M::SlideStart, M::Arrival, rest, true);
  l7.soapSoundsThroughVacuum = true;

  LevelRow l9 = soap(9, 0.5f, rest, M::SlideStart, M::SlideStart, rest, true);
  l9.blowerExit = kShortExit;

  // The royal carpets open by the daily rewards: level 13's claim opens level 19 and level 19's
  // opens level 14, so that the eight claims open eight different entries.
  LevelRow l13 = vacuum(13);
  l13.opensLevel = 19;
  LevelRow l19 = vacuum(19);
  l19.opensLevel = 14;

  // Keep the rows in number order without gaps, since levelRow() finds a level by position. The
  // last row also fixes where endless levels start: with 24 at the end, firstEndlessLevel() is 25,
  // so appending a row shifts that boundary against progress already stored.
  std::vector<LevelRow> rows{
      l1,
      soap(2, 1.0f, rest, M::Arrival, M::Arrival, vrest, true),
      l3,
      l4,
      l5,
      l6,
      l7,
      soap(8, 0.5f, rest, M::SlideStart, M::SlideStart, rest, true),
      l9,
      soapMachine(10, M::SlideStart, 12),
      soap(11, 1.0f, rest, M::Arrival, M::Arrival, vrest, false),
      scrap(12),
      l13,
      soap(14, 1.0f, rest, M::Arrival, M::Arrival, vrest, false),
      scrap(15),
      vacuum(16),
      soap(17, 1.0f, rest, M::Arrival, M::Arrival, vrest, false),
      scrap(18),
      l19,
      dustbin(20, M::Arrival),
      dustbin(21, M::InWaiting),
      dustbin(22, M::InWaiting),
      dustbin(23, M::SlideStart),
      dustbin(24, M::InWaiting),
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    LevelRow& r = rows[i];
    // Clears the default link where the next row has another mode or does not exist: level 10
    // would open 11, a Royal level, so it gets 0, as does 24. Links set by hand, such as 19 to 14,
    // differ from level + 1 and are kept.
    if (r.opensLevel == r.level + 1 && (i + 1 == rows.size() || rows[i + 1].mode != r.mode)) r.opensLevel = 0;
    r.controller = r.level == 1 ? "GeneralCarpetScript" : "GeneralCarpet" + std::to_string(r.level) + "Script";
    // Laid last, so that the carpet is worked out from a row that already has its exceptions, such
    // as its waste quota.
    r.scene = handMadeCarpet(r);
  }
  return rows;
}

}  // namespace

std::span<const LevelRow> levelRoster() {
  // Rows stay at the same address for the whole process, so pointers and spans to them may be
  // kept. Nothing makeRoster calls may ask for the roster, because re-entering a static's
  // initialisation is undefined.
  static const std::vector<LevelRow> roster = makeRoster();
  return roster;
}

const LevelRow* levelRow(int level) {
  const std::span<const LevelRow> roster = levelRoster();
  if (level >= 1 && level <= static_cast<int>(roster.size())) return &roster[static_cast<std::size_t>(level - 1)];
  return generatedRow(level);
}

ModeLevels levelsOf(Mode mode) {
  // Endless and Daily have no rows here and give a count of 0; Royal gives first 11 and count 9.
  ModeLevels levels;
  for (const LevelRow& r : levelRoster())
    if (r.mode == mode) {
      if (levels.count == 0) levels.first = r.level;
      ++levels.count;
    }
  return levels;
}

int levelOfScene(const std::string& scene) {
  for (const LevelRow& r : levelRoster())
    if (scenes::levelScene(r.level) == scene) return r.level;
  if (scene == scenes::DailyCarpet) return playedDailyLevel();
  // Level 2's scene name minus its one-digit number leaves the prefix shared by numbered scenes.
  const std::string prefix = scenes::levelScene(2).substr(0, scenes::levelScene(2).size() - 1);
  // At least one and at most seven digits may follow, enough for 1,000,000 and too few to overflow
  // the int below.
  if (scene.size() <= prefix.size() || scene.size() > prefix.size() + 7 || scene.compare(0, prefix.size(), prefix) != 0) return 0;
  int level = 0;
  for (std::size_t i = prefix.size(); i < scene.size(); ++i) {
    // Refusing a leading zero gives each level a single spelling, so "025" is not taken for 25.
    if (scene[i] < '0' || scene[i] > '9' || (i == prefix.size() && scene[i] == '0')) return 0;
    level = level * 10 + (scene[i] - '0');
  }
  // Hand-made scenes were matched above, so a number outside the endless range names no level
  // here.
  return isEndlessLevel(level) ? level : 0;
}

const char* gridOfLevelScene(const std::string& scene) {
  // Answered before any level lookup, because levelOfScene gives 0 for this scene until a day has
  // been set.
  if (scene == scenes::DailyCarpet) return scenes::MainMenu;
  if (isEndlessLevel(levelOfScene(scene))) return scenes::EndlessGrid;  // known without making the row
  const LevelRow* row = levelRow(levelOfScene(scene));
  return row ? row->grid : nullptr;
}

// True for endless and daily numbers as well, and asking about one makes and keeps its row.
bool onRoster(int level) { return levelRow(level) != nullptr; }

int ownNozzleLevel() {
  static const int level = [] {
    for (const LevelRow& r : levelRoster())
      if (r.sprayHandler == SprayHandler::OwnNozzle) return r.level;
    return 0;
  }();
  return level;
}

bool chainIs(int level, Chain chain) {
  const LevelRow* r = levelRow(level);
  return r && r->chain == chain;
}

bool modeIs(int level, Mode mode) {
  const LevelRow* r = levelRow(level);
  return r && r->mode == mode;
}

}  // namespace loom
