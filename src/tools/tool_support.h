#pragma once
// Small helpers shared by the tool behaviours: the level being played, its scene content and the
// posting of a stage's end, opacity of sprites, particles and numbered children.
#include "core/game_session.h"
#include "core/level_content.h"
#include "platform/engine.h"

namespace loom::tools {

inline int playedLevel(eng::Engine& engine) { return game(engine).manager.CarpetsSelection; }
// The live scene content of the level being played, or nullptr.
inline LevelContent* playedContent(eng::Engine& engine) { return levelContent(engine, playedLevel(engine)); }
// Posts the end of a stage for the controller of `level`, which takes it on its next update.
inline void endStage(eng::Engine& engine, int level, Operation operation) {
  game(engine).manager.stageEnds.post(level, operation);
}

// Opacity of the object's sprite (0 when it has none).
inline float spriteAlpha(const eng::SceneObject& o) {
  const auto* sprite = o.get<eng::SpriteRenderer>();
  return sprite ? sprite->color.a : 0.0f;
}
// Tool handlers always write white with the new, unclamped alpha.
inline void setWhiteAlpha(eng::SceneObject& o, float alpha) {
  if (auto* sprite = o.get<eng::SpriteRenderer>()) sprite->color = {1, 1, 1, alpha};
}
inline void fadeBy(eng::SceneObject& o, float delta) { setWhiteAlpha(o, spriteAlpha(o) + delta); }

inline void play(const LevelContent::ParticleRef& particle) {
  if (particle) particle->play();
}
inline void stop(const LevelContent::ParticleRef& particle) {
  if (particle) particle->stop();
}

inline void setChildActive(eng::SceneObject& o, int index, bool active) {
  if (eng::SceneObject* child = o.child(index)) child->setActive(active);
}

}  // namespace loom::tools
