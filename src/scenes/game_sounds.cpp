#include "scenes/game_sounds.h"

namespace loom {

const GameSounds& gameSounds() {
  static const GameSounds sounds;
  return sounds;
}

}  // namespace loom
