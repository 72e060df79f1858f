#pragma once
// Which levels each tool behaviour acts on, as functions of the level roster. A level the
// roster does not list gets no action from any behaviour.
#include "core/level_roster.h"

namespace loom::tool_levels {

// Brush head ("UpperSide", the soap tool): bubbles and child 3 while held.
inline bool brushBubbles(int level) { return chainIs(level, Chain::Soap); }
// Soap machine ("SoapUpperSide"): bubbles and child 3 while held.
inline bool soapMachineBubbles(int level) { return chainIs(level, Chain::SoapMachine); }
// Air blower ("Blur"): the particle system on child 3 instead of the airflow children.
inline bool blowerParticles(int level) { return chainIs(level, Chain::Scrap); }
// Scrap picker.
inline bool picksScrap(int level) { return chainIs(level, Chain::Scrap); }
// Spray guns that tilt while spraying: the royal and special carpets.
inline bool tiltsSprayGun(int level) { return onRoster(level) && !modeIs(level, Mode::Normal); }
// Levels with a level controller, where the every-level particles play.
inline bool anyLevel(int level) { return onRoster(level); }
// Levels whose blower ends the stage: every chain with a blower stage.
inline bool blowerEndsStage(int level) { return onRoster(level) && !chainIs(level, Chain::Dustbin); }
// Levels with a dustbin stage.
inline bool hasDustbin(int level) { return chainIs(level, Chain::Dustbin); }
// Pieces binned before the vacuum comes.
inline constexpr int kDustbinPieces = 3;

// Waste objects the vacuum must collect before its stage ends; 0 means no count.
inline int wasteQuota(int level) {
  const LevelRow* row = levelRow(level);
  return row ? row->wasteQuota : 0;
}

// Levels whose spray gun washes the touched "water" objects (NozelCollision).
inline bool nozzleWashes(int level) {
  const LevelRow* row = levelRow(level);
  return row && row->sprayHandler == SprayHandler::Nozzle;
}
// The level whose own handler always addresses its controller (NozelCollision3).
inline int nozzleWashOwnLevel() { return ownNozzleLevel(); }

}  // namespace loom::tool_levels
