#include "scenes/game_sounds.h"

#include "art/soap_sound.h"
#include "art/sounds.h"
#include "scenes/scene_kit.h"

namespace loom {

namespace {
constexpr int kCheers = 3;
}

const GameSounds& gameSounds() {
  static const GameSounds sounds = [] {
    GameSounds s;
    s.vacuum = kit::toClip(art::vacuumLoop(), "vacuum");
    s.brush = kit::toClip(art::brushLoop(), "brush");
    s.spray = kit::toClip(art::sprayLoop(), "spray");
    s.wiper = kit::toClip(art::wiperLoop(), "wiper");
    s.blower = kit::toClip(art::blowerLoop(), "blower");
    s.soapMachine = kit::toClip(art::soapMachineLoop(), "soap-machine");
    s.soapTool = kit::toClip(art::soapPumpLoop(), "soap-tool");
    s.click = kit::toClip(art::buttonClick(), "click");
    s.playClick = kit::toClip(art::playClick(), "play-click");
    s.stageDone = kit::toClip(art::stageDone(), "stage-done");
    s.levelComplete = kit::toClip(art::levelComplete(), "level-complete");
    for (int i = 0; i < kCheers; ++i) s.cheers.push_back(kit::toClip(art::cheer(i), "cheer-" + std::to_string(i + 1)));
    return s;
  }();
  return sounds;
}

}  // namespace loom
