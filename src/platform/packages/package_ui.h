#pragma once
// The few UI pieces the stand-in packages draw their dialogs and house ads with: plain coloured
// boxes and labels, below a canvas of their own.
#include <string>

#include "platform/math.h"

namespace eng {

class Engine;
class SceneObject;
class Text;

namespace package_ui {

// A box of one colour; `takesRays` makes it catch presses.
SceneObject& box(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                 bool takesRays = true);
Text& label(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
            float fontSize, Color color);

}  // namespace package_ui
}  // namespace eng
