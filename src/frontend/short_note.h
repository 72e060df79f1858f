#pragma once
// A short note near the bottom of the screen: a line or two of words on a dark plate that
// shows for a few seconds of real time (so a paused game still shows it) and goes by itself.
// Showing it again starts its time over with the new words.
#include <string>

#include "platform/engine.h"

namespace loom {

class ShortNote : public eng::Component {
 public:
  static constexpr float kSeconds = 2.5f;

  eng::Ref<eng::SceneObject> plate;  // hidden while no note shows
  eng::Ref<eng::Text> words;

  void Show(const std::string& text);
  bool showing() const { return plate && plate->activeSelf(); }

 private:
  eng::Routine hideLater(int shown);
  int shown_ = 0;
};

}  // namespace loom
