#pragma once
// The preference store: integers and floats by key. A missing key reads 0. Writes stay in
// memory until an explicit save or a normal quit; saving is atomic (temporary file, flush,
// rename), so an interrupted save leaves either the old or the new file, never a torn one.
#include <functional>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Log;
class Trace;

class PreferenceStore {
 public:
  using Value = std::variant<int, float>;

  PreferenceStore(Log& log, Trace& trace) : log_(log), trace_(trace) {}

  // Reads `path` (a missing file is an empty store). A damaged file is moved aside under a
  // new name, with a warning, and the store starts empty. Later saves go to `path`.
  void open(const std::string& path);
  const std::string& path() const { return path_; }

  int getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  const std::map<std::string, Value>& values() const { return values_; }
  nlohmann::json toJson() const;

  // Writes the store to its file; returns false (with a warning) when that fails.
  bool save();
  // Test hook: called between writing the temporary file and renaming it into place.
  std::function<void()> beforeRename;

 private:
  void write(const std::string& key, Value value);
  Log& log_;
  Trace& trace_;
  std::string path_;
  std::map<std::string, Value> values_;
};

}  // namespace eng
