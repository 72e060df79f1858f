#pragma once
// Makes the current cleaning tool follow the finger. A press picks the tool up (it draws on
// top and its collider becomes a trigger), a drag keeps the grip point under the finger, and a
// release lets it glide back home. Press and release also switch the tool's held look, which its
// kind describes (tools/tool_kinds.h), on the levels the look names.
//
// Needs on its object: a sprite renderer, a box collider, and for the tool kinds that use
// them an idle-motion component (the tool's idle animation) and the numbered children.
#include <optional>

#include "core/game_session.h"
#include "platform/engine.h"

namespace loom {

class DragObjects : public eng::Component {
 public:
  // The behaviour that started most recently; level controllers lock dragging through it.
  // The DragObjects of this run that claimed the slot last; empty once it is gone.
  static eng::Ref<DragObjects>& instance(eng::Engine& engine) { return game(engine).instance<DragObjects>(); }

  // Lock: while true, pointer input does nothing beyond silencing the tools on release, and
  // the tool is not pulled home.
  bool mainCheck = false;
  // Tool position minus the pointer's world point at the press.
  eng::Vec3 offset;
  // Returning home: false from a press, true from a release.
  bool check = false;
  // Home: the tool's world position when the behaviour started.
  eng::Vec3 OrgPos;
  int orgOrder = 0;
  int targetOrder = 30;
  // True from the first drag frame until the release.
  bool DownBool = false;

  void OrgPosition();

  void onStart() override;
  void onUpdate() override;
  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;

 private:
  bool blocked() const;
  std::optional<eng::Vec3> pointerWorld() const;
  void setHeldLook(bool held);
};

}  // namespace loom
