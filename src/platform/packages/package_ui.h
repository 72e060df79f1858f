#pragma once
// The few UI pieces the stand-in packages draw their dialogs and house ads with: coloured boxes,
// cards and buttons, and labels, below a canvas of their own. The app may dress the cards and
// buttons in its own look through the skin; without one they are plain boxes.
#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace eng {

class Engine;
class Image;
class SceneObject;
class Text;

namespace package_ui {

struct Skin {
  std::function<SpritePtr(int w, int h)> card;
  std::function<SpritePtr(Color colour, int w, int h, bool enabled)> button;
};
// One for the process, set by the app before its first dialog.
Skin& skin();

// A box of one colour; `takesRays` makes it catch presses.
SceneObject& box(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                 bool takesRays = true);
// A dialog's card: the skin's, else a box of `color`.
SceneObject& card(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color);
// A button face of `colour` with a white caption (the caption's object is named name + "Text");
// the caller adds the Button.
SceneObject& button(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, Color colour,
                    const std::string& caption, float fontSize);
// Shows a button face as usable or greyed.
void setEnabledLook(Image& face, Color colour, bool enabled);
Text& label(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
            float fontSize, Color color);

}  // namespace package_ui
}  // namespace eng
