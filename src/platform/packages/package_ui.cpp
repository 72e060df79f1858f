/*
 * Builds dialog pieces as child objects of a given parent, placed by local position and sized on
 * their Image or Text. A box is the base of both cards and buttons; a process-wide skin, when its
 * function is set, then replaces the flat colour with a sprite of the same size.
 */
#include "platform/packages/package_ui.h"

#include "platform/engine.h"

namespace eng::package_ui {

namespace {
constexpr Color kGreyed{0.7f, 0.7f, 0.7f, 1};
constexpr Color kWhite{1, 1, 1, 1};
}  // namespace

Skin& skin() {
  static Skin s;
  return s;
}

SceneObject& box(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                 bool takesRays) {
  SceneObject& o = engine.create(name, &parent);
  o.localPosition = {at.x, at.y, 0};
  auto& image = o.add<Image>();
  image.size = size;
  image.color = color;
  image.raycastTarget = takesRays;
  return o;
}

SceneObject& card(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color) {
  SceneObject& o = box(engine, parent, name, at, size, color);
  if (skin().card) {
    auto& image = *o.get<Image>();
    // The skin gets whole units, so a width of 380.5 asks for 380; `color` matters only when no
    // card function is set.
    image.sprite = skin().card(static_cast<int>(size.x), static_cast<int>(size.y));
    image.color = kWhite;
  }
  return o;
}

SceneObject& button(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, Color colour,
                    const std::string& caption, float fontSize) {
  SceneObject& o = box(engine, parent, name, at, size, colour);
  setEnabledLook(*o.get<Image>(), colour, true);
  label(engine, o, name + "Text", {}, size, caption, fontSize, kWhite);
  return o;
}

// Changes the appearance alone, so a caller that disables a button must also set its Button's
// interactable flag. Without a skin, a disabled face is the same grey whatever `colour` is.
void setEnabledLook(Image& face, Color colour, bool enabled) {
  if (skin().button) {
    face.sprite = skin().button(colour, static_cast<int>(face.size.x), static_cast<int>(face.size.y), enabled);
    face.color = kWhite;
  } else {
    face.color = enabled ? colour : kGreyed;
  }
}

Text& label(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
            float fontSize, Color color) {
  SceneObject& o = engine.create(name, &parent);
  o.localPosition = {at.x, at.y, 0};
  auto& t = o.add<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.size = size;
  t.color = color;
  return t;
}

}  // namespace eng::package_ui
