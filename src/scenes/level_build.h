#pragma once
// What the parts of a level scene share while it is being built: the level's roster row and
// scene values, the controller whose fields they set, the tool rack and carpet root, and the
// hose points of the corded tools in the order the tools come in.
#include <functional>
#include <string>
#include <vector>

#include "art/image.h"
#include "level/StageChainController.h"
#include "core/level_roster.h"
#include "platform/engine.h"
#include "scenes/game_sounds.h"
#include "core/level_values.h"
#include "scenes/scene_kit.h"

namespace loom {

struct LevelBuild {
  eng::Engine& engine;
  const LevelRow& row;
  const LevelSceneValues& values;
  const GameSounds& sounds;
  StageChainController& controller;
  eng::SceneObject* rack = nullptr;     // the tools hang below it
  eng::SceneObject* carpets = nullptr;  // AllCarpets
  std::vector<eng::Ref<eng::SceneObject>> hosePoints;
  float outlineShare = 1;  // share of the layer pictures inside the carpet's outline

  // A picture for this level only, cached under a key that names the level.
  std::string levelKey(const std::string& base) const { return base + "-" + std::to_string(row.level); }
  bool chainIs(Chain chain) const { return row.chain == chain; }
};

namespace level_kit {

// A tool picture at the tools' scale.
eng::SpritePtr picture(const std::string& key, const std::function<art::Image()>& draw,
                       float pixelsPerUnit = 100, eng::Vec2 pivot = {0.5f, 0.5f});
// A tool object waiting off screen below the rack.
eng::SceneObject& toolObject(LevelBuild& b, std::string name, eng::SpritePtr sprite);
void addIdleBob(eng::SceneObject& tool);
// A sound object that plays its clip while its tool moves under the finger. The motion check
// sits on the sound object, so that it runs only while the controller has the sound on, or on
// the tool itself, where it runs while the tool is active.
enum class MotionCheck { OnSound, OnTool };
eng::SceneObject& motionSound(LevelBuild& b, const char* name, eng::SceneObject& tool, eng::ClipPtr clip, float volume,
                              MotionCheck where = MotionCheck::OnSound);
// A point on a corded tool where its thread ends.
eng::SceneObject& hosePoint(LevelBuild& b, eng::SceneObject& tool, eng::Vec3 local);
// The pulsing ring around the part to pick up first (StartPoint), below `tool` at `at` until
// `part` is draggable, then on the part's home.
eng::SceneObject& startPoint(LevelBuild& b, eng::SceneObject& tool, eng::Vec3 at, eng::SceneObject& part);
// Bubbles that rise from the soap tools while they are held.
eng::ParticleSystem& bubbles(LevelBuild& b, eng::SceneObject& tool);

// The carpet with its dirt layers, stains and waste; and the broken pieces of the dustbin levels.
void buildCarpet(LevelBuild& b);
void buildBrokenPieces(LevelBuild& b);

}  // namespace level_kit

}  // namespace loom
