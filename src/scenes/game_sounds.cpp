/*
 * Makes clips by launching a future for each and then collecting them, and keeps the results in
 * function-local statics. gameSounds(), startGameSounds() and finishGameSounds() share one
 * background holder, so an early start and a later get meet in the same synthesis. menuSounds()
 * stands apart and makes its three clips on the calling thread. addSoundManager() hands the clips
 * of a given set to a new SoundManager.
 */
#include "scenes/game_sounds.h"

#include <future>

#include "art/sounds.h"
#include "core/SoundManager.h"
#include "platform/backend/worker_threads.h"
#include "scenes/scene_kit.h"
#include "tools/tool_kinds.h"

namespace loom {

namespace {
constexpr int kCheers = 3;

// Synthesis of one clip on a worker thread: the clips are independent, so the first scene that
// needs them waits for the longest one instead of their sum.
std::future<eng::ClipPtr> synthesize(art::Pcm (*make)(), std::string name) {
  // The name moves into the task, because the caller's string may be gone before the worker uses
  // it.
  return std::async(eng::kWorkerLaunch, [make, name = std::move(name)] { return kit::toClip(make(), name); });
}
}  // namespace

eng::ClipPtr GameSounds::of(const ToolKind& kind) const {
  // Kinds are matched by address, so a copy of a ToolKind finds nothing.
  const auto sound = tools.find(&kind);
  return sound == tools.end() ? nullptr : sound->second;
}

GameSounds synthesizeGameSounds() {
  // Every task is launched before the first get() below; collecting inside the launching loop
  // would make each clip wait for the one before it.
  std::vector<std::pair<const ToolKind*, std::future<eng::ClipPtr>>> tools;
  // A kind without a synthesis function gets no entry, which is why of() returns nullptr for it.
  for (const ToolKind* kind : tool_kinds::kAll)
    if (kind->sound.synthesize) tools.emplace_back(kind, synthesize(kind->sound.synthesize, kind->sound.clip));
  auto click = synthesize(art::buttonClick, "click"), playClick = synthesize(art::playClick, "play-click"),
       locked = synthesize(art::locked, "locked"), stageDone = synthesize(art::stageDone, "stage-done"),
       levelComplete = synthesize(art::levelComplete, "level-complete");
  std::vector<std::future<eng::ClipPtr>> cheers;
  // `i` is captured by value because the loop moves on while the task runs. Names count from 1: i
  // = 0 gives "cheer-1" and i = 2 gives "cheer-3".
  for (int i = 0; i < kCheers; ++i)
    cheers.push_back(std::async(eng::kWorkerLaunch,
                                [i] { return kit::toClip(art::cheer(i), "cheer-" + std::to_string(i + 1)); }));
  GameSounds s;
  // get() blocks until the clip is ready, rethrows whatever its synthesis threw, and can be called
  // once per future.
  for (auto& [kind, clip] : tools) s.tools[kind] = clip.get();
  s.click = click.get(), s.playClick = playClick.get(), s.locked = locked.get();
  s.stageDone = stageDone.get(), s.levelComplete = levelComplete.get();
  // Collected in launch order, so the cheers keep their places whichever finishes first.
  for (auto& cheer : cheers) s.cheers.push_back(cheer.get());
  return s;
}

namespace {
eng::MadeInBackground<GameSounds>& allSounds() {
  static eng::MadeInBackground<GameSounds> sounds{synthesizeGameSounds};
  return sounds;
}
}  // namespace

const GameSounds& gameSounds() { return allSounds().get(); }

void startGameSounds() { allSounds().start(); }

void finishGameSounds() { allSounds().finish(); }

const GameSounds& menuSounds() {
  static const GameSounds sounds = [] {
    GameSounds s;
    s.click = kit::toClip(art::buttonClick(), "click");
    s.playClick = kit::toClip(art::playClick(), "play-click");
    s.locked = kit::toClip(art::locked(), "locked");
    return s;
  }();
  return sounds;
}

SoundManager& addSoundManager(eng::Engine& engine, const GameSounds& sounds) {
  eng::SceneObject& o = engine.create("SoundManager");
  auto& manager = o.add<SoundManager>();
  auto channel = [&](const char* name, bool loop) {
    eng::SceneObject& ch = engine.create(name, &o);
    return kit::audioSource(ch, nullptr, loop).ref<eng::AudioSource>();
  };
  manager.effectSource = channel("Effects", false);
  manager.loopSource = channel("Loop", true);
  manager.OtherloopSource = channel("OtherLoop", true);
  manager.NormalButtonSound = sounds.click;
  manager.PlayButtonSound = sounds.playClick;
  manager.SceneChangerTap = sounds.click;
  manager.TapSound = sounds.click;
  manager.hitPSEffect = sounds.stageDone;
  manager.ParticleSoundAftertask = sounds.stageDone;
  manager.LevelCompleteSound = sounds.levelComplete;
  manager.arrayOfCheerUps = sounds.cheers;
  using namespace tool_kinds;
  // A set from menuSounds() has an empty tool map, so all the tool sounds below become null with
  // it. Both brush directions share one clip.
  manager.VacumeSound = sounds.of(kVacuum);
  manager.BrushSoundForward = sounds.of(kDustBrush);
  manager.BrushSoundReverse = sounds.of(kDustBrush);
  manager.ViperSound = sounds.of(kWiper);
  manager.WaterShoewerSound = sounds.of(kSprayGun);
  manager.AirBlurSound = sounds.of(kBlower);
  manager.SoapMachineSound = sounds.of(kSoapMachine);
  return manager;
}

}  // namespace loom
