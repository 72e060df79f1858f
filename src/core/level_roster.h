#pragma once
// The level roster: one row per level, numbered from 1 without gaps, and the only place that
// lists levels and their facts. A row is the whole level: its chain and timing, the keys it
// records, its grid, its scene values (carpet, dirt, waste) and, where it differs from its
// chain's, its tool rack. The chain builders turn a row into the level's stage script; the one
// level controller runs it; the tools, the completion step, the grids and the scene builder read
// the rows (or the functions below) instead of keeping level numbers or a level count of their own.
#include <span>
#include <string>
#include <vector>

#include "core/level_values.h"
#include "platform/math.h"

namespace loom {

struct ToolKind;

enum class Chain { Vacuum, Soap, SoapMachine, Scrap, Dustbin };
// The three hand-made families, the endless carpets after them and the carpet of the day
// (core/generated_rows.h).
enum class Mode { Normal, Royal, Special, Endless, Daily };
// The handler on the spray gun: the water-spray handler, the nozzle handler, or the nozzle
// handler that always addresses its own level's controller.
enum class SprayHandler { WaterSpray, Nozzle, OwnNozzle };

// When, counted from the first tool's slide-in, a moment of the opening falls.
enum class Moment { SlideStart, Arrival, InWaiting, Never };

// Where tools rest and where they leave to (local positions below the tool rack).
inline constexpr eng::Vec3 kVacuumRest{3.6f, 3.61f, 0};
inline constexpr eng::Vec3 kToolRest{2.6f, 3.61f, 0};
inline constexpr eng::Vec3 kOffRight{23.6f, 3.61f, 0};
inline constexpr eng::Vec3 kShortExit{13.6f, 3.61f, 0};
inline constexpr eng::Vec3 kDustbinExit{53.6f, 3.61f, 0};

struct LevelRow {
  int level = 0;
  // The controller's name where a name shows (messages, tests): "GeneralCarpetScript",
  // "GeneralCarpet2Script" ...
  std::string controller;
  Chain chain = Chain::Vacuum;
  Mode mode = Mode::Normal;
  float slideSeconds = 0.5f;  // T: every tool slide but the first tool's and the brush's 1.5 s

  // Soap chain: the brush's opening.
  eng::Vec3 brushStart = kToolRest;
  Moment waitingAfter = Moment::Arrival;  // Waiting follows 0.4 s after the brush starts or arrives
  Moment brushSoundAt = Moment::Arrival;  // BrushSound goes on
  eng::Vec3 soapToolPoint = kVacuumRest;  // where the soap tool comes to rest
  bool soapSoundsThroughVacuum = false;   // the soap tool sounds through VacumeSound
  int startLineDraw = 0;                  // LineDraw written at the start

  // Soap-machine and dustbin chains: when VacumeSound goes on.
  Moment vacuumSoundAt = Moment::SlideStart;

  // Rest and exit points that differ from the common ones.
  eng::Vec3 sprayRest = kToolRest, wiperRest = kToolRest, blowerRest = kToolRest;
  eng::Vec3 sprayExit = kOffRight, wiperExit = kOffRight, blowerExit = kOffRight;

  // Threads: whether the spray trails one; when the blower gets one.
  bool sprayThread = false;
  Moment blowerThreadAt = Moment::Arrival;

  SprayHandler sprayHandler = SprayHandler::WaterSpray;
  bool stopsLoopChannels = false;      // the exits empty SoundManager's loop channels
  bool hidesWasteAtSpray = false;      // SaprayOut deactivates AllWastedObj
  bool washesPapersAndFeet = false;    // SmallPapers and FeetDirt are washed by the spray
  bool wiperDeletedAfterLeaving = false;  // the wiper is deleted once gone; the wet layer goes with it
  bool levelCompleteJingle = true;
  bool skipOfferClicks = false;       // the skip offer's buttons play the click
  bool failureFreesSettings = false;  // a reported video failure makes the settings button usable
  int wasteQuota = 0;  // waste pieces the vacuum must collect; 0: none counted

  std::vector<std::string> startKeys;    // written with value N at the start, in order
  std::vector<std::string> forwardKeys;  // written with value N by Forward, in order
  const char* grid = "";                 // the grid Forward returns to

  // The grid entry this level opens: the level of that entry (0: none), and the keys that open
  // it once they hold N.
  int opensLevel = 0;
  std::vector<std::string> openKeys;

  LevelSceneValues scene;
  // The tools in the order they come in; empty: the rack of the row's chain.
  std::vector<const ToolKind*> tools;
};

// The levels of one mode: consecutive, from `first`.
struct ModeLevels {
  int first = 0;
  int count = 0;
  int last() const { return first + count - 1; }
};

// Every hand-made row, level 1 first.
std::span<const LevelRow> levelRoster();
// The row of `level`: a hand-made one, or an endless or daily one (made on the first ask); nullptr
// for a number that is none of them.
const LevelRow* levelRow(int level);
// The levels of `mode`.
ModeLevels levelsOf(Mode mode);
// The level whose scene is `scene`, or 0 for a scene that is not a level ("DailyCarpetScene":
// the day it was last built for).
int levelOfScene(const std::string& scene);
// The grid a level scene returns to, or nullptr for a scene that is not a level.
const char* gridOfLevelScene(const std::string& scene);

// Questions the tools ask about the level being played (false for a number that is no level).
bool chainIs(int level, Chain chain);
bool modeIs(int level, Mode mode);
bool onRoster(int level);
// The level whose gun carries the own-level nozzle handler.
int ownNozzleLevel();

}  // namespace loom
