#pragma once
// The game's synthesized sounds as engine clips, made once per process and shared by every
// scene: the tools' working loops, button clicks, the stage-done hit, the level-complete jingle
// and the cheers.
#include <vector>

#include "platform/audio/clip.h"

namespace loom {

struct GameSounds {
  eng::ClipPtr vacuum, brush, spray, wiper, blower, soapMachine, soapTool;
  eng::ClipPtr click, playClick;
  eng::ClipPtr stageDone, levelComplete;
  std::vector<eng::ClipPtr> cheers;
};

const GameSounds& gameSounds();

}  // namespace loom
