#pragma once
// Screen-space UI on a canvas of 1080 x 1920 reference pixels. A UI element's position is its
// object's transform below the canvas object, in pixels from the screen centre, y up.
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/texture.h"

namespace eng {

class SceneObject;

// Root of a UI tree; canvases draw after the world, in sortingOrder. While an active canvas
// takes all input, the pointer reaches only the canvases that do, and nothing else of the game.
class ScreenCanvas : public Component {
 public:
  int sortingOrder = 0;
  bool takesAllInput = false;
};

// Whether an active canvas takes all input.
bool inputTakenByUi(const Engine& engine);

class UiElement : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  bool raycastTarget = true;
  // Rectangle on the screen in pixels, origin bottom left (includes the objects' scales).
  Rect screenRect() const;
};

class Image : public UiElement {
 public:
  enum class Fill { None, Horizontal, Vertical };
  SpritePtr sprite;
  Color color;
  Fill fillMethod = Fill::None;
  float fillAmount = 1;  // share shown, from the left (horizontal) or the bottom (vertical)
  // Also fills the window around the logical screen (see Backdrop).
  bool fillsWindow = false;
};

class Text : public UiElement {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 48;
  Color color;
  TextAlign align = TextAlign::Center;
};

class Button : public Component {
 public:
  bool interactable = true;
  void addListener(std::function<void()> fn) { onClick_.push_back(std::move(fn)); }
  // Runs the click handlers (when interactable), as a completed press does.
  void click();
  bool pressed() const { return pressed_; }

 private:
  friend class EventSystem;
  std::vector<std::function<void()>> onClick_;
  bool pressed_ = false;
};

// Tells whether the pointer is over UI and which element is selected. A press on a button
// selects it; a press that lands on no UI element clears the selection.
class EventSystem : public Component {
 public:
  SceneObject* selected() const;
  void setSelected(SceneObject* object);
  bool pointerOverUI() const { return pointerOverUI_; }
  // Whether a screen point (origin bottom left) lies over a UI element that takes rays.
  bool isOverUI(Vec2 screen) const;
  // Engine use: process this frame's pointer.
  void process();

 private:
  Ref<SceneObject> selected_;
  Ref<Button> pressed_;
  bool pointerOverUI_ = false;
};

// UI elements that take rays, topmost first, under a screen point; with `onlyInputTaking`,
// only those on canvases that take all input.
std::vector<UiElement*> uiElementsAt(Engine& engine, Vec2 screen, bool onlyInputTaking = false);

}  // namespace eng
