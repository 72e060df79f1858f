#pragma once
// Stand-in for a rate-the-game prompt package. The game counts custom events towards the
// prompt's display condition and asks it to show its prompt; once enough events have been
// counted, the request opens a small dialog. Answering the dialog either way ends the prompt for
// good. The package keeps its counters in the preference store under its own keys.
#include <string>

namespace eng {

class Engine;
class SceneObject;

class RatePrompt {
 public:
  // Counted events needed before a show request opens the dialog.
  static inline int eventsBeforeDialog = 3;
  static constexpr const char* kEventsKey = "RatePrompt.Events";
  static constexpr const char* kAnsweredKey = "RatePrompt.Answered";
  static constexpr const char* kDialogName = "RatePromptDialog";

  explicit RatePrompt(Engine& engine) : engine_(engine) {}

  // Opens the dialog when it is due: enough events, never answered, not already open.
  void showPrompt();
  void incrementCustomEvent();

  int countedEvents() const;
  bool answered() const;
  SceneObject* dialog() const;
  // The player's answer: `rate` opens the store page of the application. Closes the dialog.
  void answer(bool rate);

 private:
  void buildDialog();
  Engine& engine_;
};

}  // namespace eng
