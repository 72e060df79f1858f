/*
 * Counts events in the preference store and opens a two-button dialog once the count reaches the
 * threshold. The object itself holds just an engine reference: the count and the answer live in
 * the preferences and the dialog is found by name, so separate instances on one engine act as one.
 */
#include "platform/packages/rate_prompt.h"

#include "platform/engine.h"
#include "platform/packages/package_ui.h"

namespace eng {

namespace {

constexpr Color kInk{0.42f, 0.22f, 0.12f, 1};
constexpr Vec2 kCardSize{780, 400};
constexpr Vec2 kButtonSize{300, 116};

}  // namespace

int RatePrompt::countedEvents() const { return engine_.prefs.getInt(kEventsKey); }

bool RatePrompt::answered() const { return engine_.prefs.getInt(kAnsweredKey) == 1; }

SceneObject* RatePrompt::dialog() const { return engine_.findIncludingInactive(kDialogName); }

void RatePrompt::incrementCustomEvent() { engine_.prefs.addInt(kEventsKey, 1); }

void RatePrompt::showPrompt() {
  // With the threshold at 3, counts 0 to 2 return here and 3 or more open the dialog. The dialog
  // check keeps a repeated request from stacking a second card.
  if (answered() || dialog() || countedEvents() < eventsBeforeDialog) return;
  buildDialog();
}

void RatePrompt::answer(bool rate) {
  engine_.prefs.setInt(kAnsweredKey, 1);
  if (rate) engine_.device.openAddress("market://details?id=" + engine_.device.applicationIdentifier);
  if (SceneObject* d = dialog()) engine_.destroy(*d);
}

// A compact card in the upper part of the screen, so that it never hides the buttons below.
void RatePrompt::buildDialog() {
  SceneObject& root = engine_.create(kDialogName);
  root.add<ScreenCanvas>().sortingOrder = 100;
  SceneObject& card = package_ui::card(engine_, root, "RatePromptCard", {0, 420}, kCardSize, {1, 0.97f, 0.9f, 1});
  package_ui::label(engine_, card, "RatePromptCardText", {0, 80}, {kCardSize.x - 160, 120}, "Enjoying the game? Rate it!", 48, kInk);

  // The listeners outlive this call and perhaps this RatePrompt, so they copy the engine pointer
  // instead of capturing `this` and make a fresh instance when pressed.
  Engine* engine = &engine_;
  auto button = [&](const std::string& name, const std::string& caption, float x, Color color, bool rate) {
    package_ui::button(engine_, card, name, {x, -90}, kButtonSize, color, caption, 42).add<Button>().addListener([engine, rate] {
      RatePrompt(*engine).answer(rate);
    });
  };
  button("RatePromptRate", "Rate", 170, {0.24f, 0.7f, 0.44f, 1}, true);
  button("RatePromptNoThanks", "No thanks", -170, {0.55f, 0.58f, 0.62f, 1}, false);
}

}  // namespace eng
