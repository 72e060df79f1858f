#pragma once
// The game's synthesized sounds as engine clips, made once per process (each on a worker thread
// of its own) and shared by every scene: each tool kind's sound, button clicks, the stage-done
// hit, the level-complete jingle, the cheers and the locked button's rattle. The menus need only the clicks and the rattle, which take a millisecond; the rest is
// started after the first frame and waited for by the first level.
#include <future>
#include <map>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/engine.h"

namespace loom {

struct ToolKind;

struct GameSounds {
  std::map<const ToolKind*, eng::ClipPtr> tools;  // the sound of each kind that has one
  eng::ClipPtr click, playClick, locked;
  eng::ClipPtr stageDone, levelComplete;
  std::vector<eng::ClipPtr> cheers;

  // The sound of `kind`, or nullptr (a silent kind, or the menus' sounds).
  eng::ClipPtr of(const ToolKind& kind) const;
};

// Every clip, kept for the process: waits for the synthesis, starting it if need be.
const GameSounds& gameSounds();
// Starts that synthesis on worker threads without waiting for it (once; later calls do nothing).
void startGameSounds();
// Waits for a synthesis that was started; called before the program ends, while everything
// the synthesis uses still exists.
void finishGameSounds();
// The button clicks and the locked rattle alone (the other clips are empty), made at once on
// first use.
const GameSounds& menuSounds();
// A fresh synthesis of every clip, each on a worker thread of its own (what gameSounds() keeps).
GameSounds synthesizeGameSounds();

class SoundManager;
// The scene's "SoundManager" object: its three channels and the clips of `sounds`.
SoundManager& addSoundManager(eng::Engine& engine, const GameSounds& sounds);

}  // namespace loom
