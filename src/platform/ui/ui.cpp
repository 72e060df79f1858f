/*
 * Turns a screen point into a list of UI elements and drives button presses from it. process()
 * passes the pointer to uiElementsAt(), climbs from the topmost hit to a button, remembers that
 * button until the release, and clicks it if the release still lies over it. Hits are gathered
 * parents before children and lower canvases first, then reversed, so the front entry is the
 * topmost.
 */
#include "platform/ui/ui.h"

#include <algorithm>

#include "platform/engine.h"

namespace eng {

Rect UiElement::screenRect() const {
  const Vec3 centre = object().position();
  const Vec3 scale = object().lossyScale();
  const float w = size.x * scale.x, h = size.y * scale.y;
  // On a screen 1080 wide, an element at x 0 with width 200, scale 1 and pivot 0.5 has its left
  // edge at 0 + 540 - 100 = 440.
  return {centre.x + kScreenWidth * 0.5f - pivot.x * w, centre.y + kScreenHeight * 0.5f - pivot.y * h, w, h};
}

void Button::click() {
  if (!interactable) return;
  auto handlers = onClick_;  // a handler may add listeners or load a scene
  for (auto& fn : handlers) fn();
}

SceneObject* EventSystem::selected() const { return selected_.get(); }

void EventSystem::setSelected(SceneObject* object) { selected_ = object ? object->ref() : Ref<SceneObject>{}; }

namespace {
void collect(const SceneObject& o, Vec2 screen, std::vector<UiElement*>& out) {
  if (!o.activeInHierarchy()) return;
  for (UiElement* e : o.getAll<UiElement>())
    if (e->isActiveAndEnabled() && e->raycastTarget && e->screenRect().contains(screen)) out.push_back(e);
  for (const SceneObject* ch : o.children()) collect(*ch, screen, out);
}

// Nearest active button on `o` or its ancestors. A disabled button is passed over and the climb
// goes on, but one that is merely not interactable is returned, and process() then ignores the
// press.
Button* buttonFor(SceneObject* o) {
  for (; o; o = o->parent())
    if (auto* b = o->get<Button>(); b && b->isActiveAndEnabled()) return b;
  return nullptr;
}
}  // namespace

bool inputTakenByUi(const Engine& engine) {
  for (ScreenCanvas* c : engine.findComponents<ScreenCanvas>())
    if (c->takesAllInput) return true;
  return false;
}

std::vector<UiElement*> uiElementsAt(Engine& engine, Vec2 screen, bool onlyInputTaking) {
  std::vector<ScreenCanvas*> canvases = engine.findComponents<ScreenCanvas>();
  if (onlyInputTaking) std::erase_if(canvases, [](ScreenCanvas* c) { return !c->takesAllInput; });
  // Stable, so canvases of equal order keep the order they were found in; after the reversal
  // below, the one found later counts as on top.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](ScreenCanvas* a, ScreenCanvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UiElement*> hits;
  for (ScreenCanvas* c : canvases) collect(c->object(), screen, hits);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

bool EventSystem::isOverUI(Vec2 screen) const { return !uiElementsAt(engine(), screen).empty(); }

void EventSystem::process() {
  const Input& in = engine().input;
  // A layer that takes all input reads the device itself; everything else sees the game's view.
  const PointerState pointer = in.captured() ? in.device()
                                             : PointerState{in.pointerPosition(), in.pointerDown(), in.pointerHeld(),
                                                            in.pointerUp()};
  const auto hits = uiElementsAt(engine(), pointer.position, in.captured());
  pointerOverUI_ = !hits.empty();
  if (pointer.down) {
    if (hits.empty()) {
      selected_ = {};
      return;
    }
    // Only the topmost hit counts: an unrelated element over a button blocks the press, while an
    // image below the button's object passes it on.
    Button* b = buttonFor(&hits.front()->object());
    if (b && b->interactable) {
      b->pressed_ = true;
      pressed_ = b->ref<Button>();
      selected_ = b->object().ref();
    }
  }
  // Checked separately from the press, so a press and release within one frame still click.
  if (pointer.up) {
    Button* b = pressed_.get();
    pressed_ = {};
    if (!b) return;
    b->pressed_ = false;
    // Unlike the press, the release may match any hit, so an element that has since come to lie on
    // top does not cancel the click.
    const bool stillOver =
        std::any_of(hits.begin(), hits.end(), [&](UiElement* e) { return buttonFor(&e->object()) == b; });
    if (stillOver) b->click();
  }
}

}  // namespace eng
