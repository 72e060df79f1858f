#pragma once
// The five chain builders: each turns a roster row into its level's stage script.
#include "core/level_roster.h"
#include "level/stage_steps.h"

namespace loom {

LevelScript vacuumChain(const LevelRow& row);
LevelScript soapChain(const LevelRow& row);
LevelScript soapMachineChain(const LevelRow& row);
LevelScript scrapChain(const LevelRow& row);
LevelScript dustbinChain(const LevelRow& row);

// The builder of the row's chain.
LevelScript buildChain(const LevelRow& row);

}  // namespace loom
