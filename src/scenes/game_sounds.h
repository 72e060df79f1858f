#pragma once
// The game's synthesized sounds as engine clips, made when a scene first needs them (each on a
// worker thread of its own) and shared by every scene: the tools' working loops, button clicks,
// the stage-done hit, the level-complete jingle and the cheers.
#include <vector>

#include "platform/audio/clip.h"
#include "platform/engine.h"

namespace loom {

struct GameSounds {
  eng::ClipPtr vacuum, brush, spray, wiper, blower, soapMachine, soapTool;
  eng::ClipPtr click, playClick;
  eng::ClipPtr stageDone, levelComplete;
  std::vector<eng::ClipPtr> cheers;
};

// Synthesized on first use and kept for the process.
const GameSounds& gameSounds();
// A fresh synthesis of every clip, each on a worker thread of its own (what gameSounds() keeps).
GameSounds synthesizeGameSounds();

class SoundManager;
// The scene's "SoundManager" object: its three channels and every clip of the game.
SoundManager& addSoundManager(eng::Engine& engine);

}  // namespace loom
