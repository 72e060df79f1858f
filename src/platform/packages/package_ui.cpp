#include "platform/packages/package_ui.h"

#include "platform/engine.h"

namespace eng::package_ui {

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
