#pragma once
// The bot that plays a level through the input pipeline, as a person would: it looks for the
// tool that is currently draggable, presses on it, drags it the way its kind says
// (tools/tool_kinds.h: to each waste piece, onto the bin, or across the active dirt layers and
// the surface the tool works),
// lets go when the stage ends, and at the end presses the next button. A full-screen advert is
// closed as soon as it can be; a rewarded video is watched to its reward first; the no-connection
// notice is answered with OK whenever it comes up, and play goes on. It only reads the scene and
// writes the pointer; it never calls the game's operations.
//
// Call feed() once per frame, before the engine samples input.
#include <optional>
#include <vector>

#include "platform/engine.h"

namespace loom::autoplay {

class Bot {
 public:
  explicit Bot(eng::Engine& engine);
  // Writes this frame's primary pointer into `raw`.
  void feed(eng::RawInput& raw);

  // World units per second at which the bot moves a held tool.
  float dragSpeed = 11;
  // Distance between the rows of a sweep over a layer, in world units.
  float rowSpacing = 1.15f;

 private:
  enum class Phase { Idle, Dragging, Clicking };

  eng::SceneObject* draggableTool() const;
  eng::SceneObject* nextButton() const;
  void beginClick(eng::SceneObject& button);
  bool lostGrip(const eng::SceneObject& tool);
  void startDrag(eng::SceneObject& tool);
  void drag(eng::SceneObject& tool);
  // Where the tool's working point should go next, or nothing when the stage needs nothing.
  std::optional<eng::Vec2> nextTarget(const eng::SceneObject& tool);
  // Rows over every active layer and the objects tagged `surface` (none when empty), beginning
  // near `from`.
  void planSweep(eng::Vec2 from, const char* surface);
  void pointAt(eng::Vec2 world, bool held);

  eng::Engine& engine_;
  eng::RawInput* raw_ = nullptr;
  Phase phase_ = Phase::Idle;
  eng::Ref<eng::SceneObject> tool_;
  eng::Ref<eng::SceneObject> clicked_;  // the last next or close button pressed: never pressed twice
  eng::Vec2 grip_;     // pointer minus tool position, fixed at the press
  eng::Vec2 pointer_;  // world point the pointer is at
  eng::Vec2 clickAt_;  // screen pixel (top left) of the button being clicked
  std::vector<eng::Vec2> sweep_;
  std::size_t sweepAt_ = 0;
  int sweepsDone_ = 0;
  int lostFrames_ = 0;
};

}  // namespace loom::autoplay
