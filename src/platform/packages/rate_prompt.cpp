#include "platform/packages/rate_prompt.h"

#include "platform/engine.h"
#include "platform/packages/package_ui.h"

namespace eng {

namespace {

constexpr Color kInk{0.25f, 0.18f, 0.12f, 1};

SceneObject& uiBox(Engine& engine, SceneObject& parent, const std::string& name, Vec3 at, Vec2 size, Color color) {
  return package_ui::box(engine, parent, name, at.xy(), size, color);
}

void label(Engine& engine, SceneObject& parent, const std::string& text, float fontSize, Vec2 size) {
  package_ui::label(engine, parent, parent.name + "Text", {}, size, text, fontSize, kInk);
}

}  // namespace

int RatePrompt::countedEvents() const { return engine_.prefs.getInt(kEventsKey); }

bool RatePrompt::answered() const { return engine_.prefs.getInt(kAnsweredKey) == 1; }

SceneObject* RatePrompt::dialog() const { return engine_.findIncludingInactive(kDialogName); }

void RatePrompt::incrementCustomEvent() { engine_.prefs.addInt(kEventsKey, 1); }

void RatePrompt::showPrompt() {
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
  SceneObject& card = uiBox(engine_, root, "RatePromptCard", {0, 420, 0}, {760, 360}, {1, 0.97f, 0.9f, 1});
  label(engine_, card, "Enjoying the game? Rate it!", 46, {700, 120});
  card.children().back()->localPosition = {0, 80, 0};

  Engine* engine = &engine_;
  auto button = [&](const std::string& name, const std::string& caption, float x, Color color, bool rate) {
    SceneObject& b = uiBox(engine_, card, name, {x, -90, 0}, {300, 110}, color);
    b.add<Button>().addListener([engine, rate] { RatePrompt(*engine).answer(rate); });
    label(engine_, b, caption, 40, {300, 110});
  };
  button("RatePromptRate", "Rate", 170, {0.35f, 0.7f, 0.35f, 1}, true);
  button("RatePromptNoThanks", "No thanks", -170, {0.75f, 0.72f, 0.68f, 1}, false);
}

}  // namespace eng
