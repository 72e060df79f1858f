// The input-script reader on arbitrary files: no failure beyond a false result with a message,
// and what it accepts is well formed: times finite, 0 or more and in order, points finite,
// fingers in range.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/input_script.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path path = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                               ("loomshine-fuzz-script-" + std::to_string(getpid()) + ".jsonl");
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  std::vector<app::ScriptEvent> events;
  std::string error;
  if (!app::readInputScript(path.string(), events, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  double last = 0;
  for (const app::ScriptEvent& e : events) {
    if (!std::isfinite(e.t) || e.t < last) __builtin_trap();
    last = e.t;
    const bool pointPlace = e.place == app::ScriptEvent::Place::World || e.place == app::ScriptEvent::Place::Screen;
    if (pointPlace && (!std::isfinite(e.point.x) || !std::isfinite(e.point.y))) __builtin_trap();
    if (e.type == app::ScriptEvent::Type::Back && e.place != app::ScriptEvent::Place::None) __builtin_trap();
    if (e.finger < 0 || e.finger >= app::kScriptFingers) __builtin_trap();
  }
  return 0;
}
