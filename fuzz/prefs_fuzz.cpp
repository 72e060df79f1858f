// The preference store on arbitrary file contents: parsing never fails badly, every read of
// every key stays defined, and a save keeps every value the game did not write exactly.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/trace.h"

namespace fs = std::filesystem;

namespace {

// tmpfs when there is one: saves sync their file, which costs nothing there.
const fs::path& folder() {
  static const fs::path dir = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("loomshine-fuzz-prefs-" + std::to_string(getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  eng::PreferenceStore::Values parsed;
  std::string why;
  const bool valid = eng::parsePreferences(text, parsed, why);

  eng::Clock clock;
  eng::Trace trace(clock);
  eng::Log log;
  log.echo = false;
  // Damaged inputs are set aside beside the file: start each input in an empty folder.
  for (const auto& entry : fs::directory_iterator(folder())) fs::remove(entry.path());
  const fs::path path = folder() / "prefs.json";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  {
    eng::PreferenceStore store(log, trace);
    std::string error;
    if (!store.open(path.string(), error)) __builtin_trap();
    if (!valid) return 0;  // set aside, defaults used
    if (store.values().size() != parsed.size()) __builtin_trap();
    for (const auto& [key, value] : parsed) {
      (void)store.getInt(key);
      (void)store.getFloat(key);
    }
    store.addInt("Fuzz.Written", 1);
    if (!store.save()) __builtin_trap();
  }
  eng::PreferenceStore::Values saved;
  if (!eng::parsePreferences(readText(path), saved, why)) __builtin_trap();
  for (const auto& [key, value] : parsed) {
    if (key == "Fuzz.Written") continue;
    auto it = saved.find(key);
    if (it == saved.end() || it->second.dump() != value.dump()) __builtin_trap();
  }
  return 0;
}
