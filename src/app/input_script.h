#pragma once
// Scripted input read from JSON lines, one event per line, ordered by "t" (unscaled seconds
// since start): {"t":1.5,"type":"down","world":[x,y]}. Types: down, move, up, back, click.
// Points are "world":[x,y] (world units of the main camera) or "screen":[fx,fy] (fractions of
// the screen from the top left); a click may instead name the UI element: "object":"Name".
// down, move and up may name the finger, "finger":N (0 to 9, default 0): several fingers reach
// the game as a touch screen's do.
#include <string>
#include <vector>

#include "platform/math.h"

namespace app {

inline constexpr int kScriptFingers = 10;

struct ScriptEvent {
  enum class Type { Down, Move, Up, Back, Click };
  enum class Place { None, World, Screen, Object };
  double t = 0;
  Type type = Type::Down;
  Place place = Place::None;
  eng::Vec2 point;     // World: world units; Screen: fractions from the top left
  std::string object;  // Object: name of a UI element
  int finger = 0;
  int line = 0;
};

// Reads the script; on failure returns false and sets `error` naming the line.
bool readInputScript(const std::string& path, std::vector<ScriptEvent>& out, std::string& error);
// Parses one line (exposed for tests); `error` explains a false result.
bool parseScriptLine(const std::string& text, ScriptEvent& out, std::string& error);

}  // namespace app
