/*
 * Turns a script file into a list of events in time order. The file is read whole, split into
 * lines, and each line that is not blank goes through the line parser, which checks the time, the
 * type, the place and the finger in that order and stops at the first fault. The reader then puts
 * the path and line number before the parser's message. What needs a running scene, such as
 * whether a named element exists, is not checked here.
 */
#include "app/input_script.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/file_read.h"

namespace app {

namespace {

using nlohmann::json;

// A minute of a finger moving every frame is a few hundred kilobytes; this leaves ample room.
constexpr std::uintmax_t kMaxScriptBytes = 64u << 20;

const std::map<std::string, ScriptEvent::Type> kTypes{{"down", ScriptEvent::Type::Down},
                                                      {"move", ScriptEvent::Type::Move},
                                                      {"up", ScriptEvent::Type::Up},
                                                      {"back", ScriptEvent::Type::Back},
                                                      {"click", ScriptEvent::Type::Click}};

// A number that a float holds without overflow.
bool isFloat(const json& value) {
  // The type test comes first because get<double> throws on a value that is not a number. 1e39 is
  // a valid double but is refused, as a float ends near 3.4e38.
  return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// Leaves the output untouched unless both coordinates are good.
bool readPoint(const json& value, eng::Vec2& out) {
  if (!value.is_array() || value.size() != 2 || !isFloat(value[0]) || !isFloat(value[1])) return false;
  out = {value[0].get<float>(), value[1].get<float>()};
  return true;
}

// The carriage return counts as blank because getline leaves it at the end of lines that finish in
// CR LF.
bool isBlank(const std::string& text) { return text.find_first_not_of(" \t\r") == std::string::npos; }

}  // namespace

bool parseScriptLine(const std::string& text, ScriptEvent& out, std::string& error) {
  // With exceptions turned off, broken JSON comes back as a discarded value, so one test covers it
  // and valid JSON that is not an object.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // The object is const, and operator[] on a const object needs the key to exist, so every lookup
  // here is guarded by contains.
  if (!j.contains("t") || !j["t"].is_number() || !(j["t"].get<double>() >= 0) || !std::isfinite(j["t"].get<double>())) {
    error = "\"t\" must be a finite number of seconds, 0 or more";
    return false;
  }
  out.t = j["t"].get<double>();
  // A missing type, one that is not a string and an unknown word all end as the end iterator, and
  // so share one message.
  const auto type = j.contains("type") && j["type"].is_string() ? kTypes.find(j["type"].get<std::string>()) : kTypes.end();
  if (type == kTypes.end()) {
    error = "\"type\" must be one of down, move, up, back, click";
    return false;
  }
  out.type = type->second;

  // Counts the keys present: a line with both "world" and "screen" gives 2 and is refused, so no
  // place silently wins over another.
  const int places = int{j.contains("world")} + int{j.contains("screen")} + int{j.contains("object")};
  if (places > 1) {
    error = "give only one of \"world\", \"screen\", \"object\"";
    return false;
  }
  out.place = ScriptEvent::Place::None;
  if (j.contains("world")) {
    if (!readPoint(j["world"], out.point)) {
      error = "\"world\" must be [x, y]";
      return false;
    }
    out.place = ScriptEvent::Place::World;
  } else if (j.contains("screen")) {
    if (!readPoint(j["screen"], out.point)) {
      error = "\"screen\" must be [fx, fy]";
      return false;
    }
    out.place = ScriptEvent::Place::Screen;
  } else if (j.contains("object")) {
    if (!j["object"].is_string() || out.type != ScriptEvent::Type::Click) {
      error = "\"object\" names a UI element, for clicks only";
      return false;
    }
    out.object = j["object"].get<std::string>();
    out.place = ScriptEvent::Place::Object;
  }
  // "up" is left out: it may carry a point but does not need one.
  const bool needsPlace = out.type == ScriptEvent::Type::Down || out.type == ScriptEvent::Type::Move ||
                          out.type == ScriptEvent::Type::Click;
  if (needsPlace && out.place == ScriptEvent::Place::None) {
    error = "\"" + type->first + "\" needs a point: \"world\" or \"screen\"" +
            (out.type == ScriptEvent::Type::Click ? " or \"object\"" : "");
    return false;
  }
  if (out.type == ScriptEvent::Type::Back && out.place != ScriptEvent::Place::None) {
    error = "\"back\" takes no point";
    return false;
  }
  out.finger = 0;
  if (j.contains("finger")) {
    const json& finger = j["finger"];
    const bool touch = out.type == ScriptEvent::Type::Down || out.type == ScriptEvent::Type::Move || out.type == ScriptEvent::Type::Up;
    // The range is tested as long long before the value is narrowed to int; otherwise 4294967296
    // could turn into finger 0. A number written as 1.0 is refused too, since JSON reads it as
    // floating point.
    if (!touch || !finger.is_number_integer() || finger.get<long long>() < 0 || finger.get<long long>() >= kScriptFingers) {
      error = "\"finger\" is a whole number from 0 to " + std::to_string(kScriptFingers - 1) + ", for down, move and up";
      return false;
    }
    out.finger = finger.get<int>();
  }
  return true;
}

bool readInputScript(const std::string& path, std::vector<ScriptEvent>& out, std::string& error) {
  // The whole file at once, so that a pipe, a device or a folder is refused instead of hanging
  // the reader or reading as an empty script.
  std::string whole;
  std::string why;
  if (eng::readWholeFile(path, kMaxScriptBytes, whole, why) != eng::ReadFailure::None) {
    error = "--input: cannot read " + path + ": " + why;
    return false;
  }
  std::istringstream in(whole);
  // Cleared only once the file has been read. If a later line fails, the list still holds the
  // events before it, so callers must go by the result.
  out.clear();
  std::string text;
  // The count goes up for blank lines too, so that messages match the line numbers an editor
  // shows.
  for (int line = 1; std::getline(in, text); ++line) {
    if (isBlank(text)) continue;
    ScriptEvent event;
    std::string why;
    if (!parseScriptLine(text, event, why)) {
      error = "--input: " + path + " line " + std::to_string(line) + ": " + why;
      return false;
    }
    // Equal times are allowed, so several events can fall at one moment: 1.0 after 1.0 passes, 0.5
    // after 1.0 does not.
    if (!out.empty() && event.t < out.back().t) {
      error = "--input: " + path + " line " + std::to_string(line) + ": \"t\" goes back in time";
      return false;
    }
    event.line = line;
    out.push_back(std::move(event));
  }
  return true;
}

}  // namespace app
