#pragma once
// The share button of a cleaned carpet and the short note that then says where its card went,
// or why it did not go.
#include <functional>
#include <string>

#include "core/cleaned_carpets.h"
#include "platform/engine.h"

namespace loom {

class ShareNote : public eng::Component {
 public:
  static constexpr double kShownSeconds = 4;  // unscaled: a paused level still clears it
  eng::Ref<eng::Text> text;
  void show(const eng::ShareOutcome& outcome);
  void onUpdate() override;

 private:
  double shownAt_ = 0;
};

// A hidden note of `width` centred at `at` on `canvas`, "ShareNote".
ShareNote& shareNote(eng::Engine& engine, eng::SceneObject& canvas, eng::Vec2 at, float width);
// The round "ShareButton": makes the card of the carpet `which` names when pressed and shows the
// outcome on `note`.
eng::SceneObject& shareButton(eng::Engine& engine, eng::SceneObject& parent, eng::Vec2 at, float size,
                              std::function<CleanedCarpet()> which, ShareNote& note);

}  // namespace loom
