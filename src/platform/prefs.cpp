#include "platform/prefs.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/trace.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
// A free name beside `path` for a damaged file: prefs.json.damaged-<stamp>[-n].
std::string asideName(const std::string& path) {
  auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  std::string base = path + ".damaged-" + std::to_string(stamp);
  std::string name = base;
  for (int n = 1; fs::exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

bool writeFileSynced(const std::string& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}
}  // namespace

void PreferenceStore::open(const std::string& path) {
  path_ = path;
  values_.clear();
  std::error_code ec;
  if (!fs::exists(path, ec)) return;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  try {
    if (!in) throw std::runtime_error("unreadable");
    auto doc = nlohmann::json::parse(text.str());
    if (!doc.is_object()) throw std::runtime_error("not an object");
    std::map<std::string, Value> loaded;
    for (auto& [key, v] : doc.items()) {
      if (v.is_number_integer()) loaded[key] = v.get<int>();
      else if (v.is_number_float()) loaded[key] = v.get<float>();
      else throw std::runtime_error("value of " + key + " is not a number");
    }
    values_ = std::move(loaded);
  } catch (const std::exception& e) {
    std::string aside = asideName(path);
    fs::rename(path, aside, ec);
    if (ec) {
      // It cannot be moved aside: leave it untouched and save nothing over it this run.
      log_.warning("Preference file " + path + " is damaged (" + e.what() + ") and could not be kept aside (" +
                   ec.message() + "); starting from defaults, and this run's preferences will not be saved");
      path_.clear();
      return;
    }
    log_.warning("Preference file " + path + " is damaged (" + e.what() + "); kept as " + aside +
                 ", starting from defaults");
  }
}

int PreferenceStore::getInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return static_cast<int>(std::get<float>(it->second));
}

float PreferenceStore::getFloat(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0.0f;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return static_cast<float>(std::get<int>(it->second));
}

void PreferenceStore::setInt(const std::string& key, int value) { write(key, value); }
void PreferenceStore::setFloat(const std::string& key, float value) { write(key, value); }

void PreferenceStore::write(const std::string& key, Value value) {
  values_[key] = value;
  nlohmann::json v = std::visit([](auto x) { return nlohmann::json(x); }, value);
  trace_.record("pref", {{"key", key}, {"value", v}});
}

namespace {
// JSON has no NaN or infinity (they would be written as null and make the file unreadable).
bool storable(const PreferenceStore::Value& v) {
  const float* f = std::get_if<float>(&v);
  return !f || std::isfinite(*f);
}
}  // namespace

nlohmann::json PreferenceStore::toJson() const {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, v] : values_)
    if (storable(v)) doc[key] = std::visit([](auto x) { return nlohmann::json(x); }, v);
  return doc;
}

bool PreferenceStore::save() {
  trace_.record("save", nlohmann::json::object());
  if (path_.empty()) return true;
  std::error_code ec;
  fs::path target(path_);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  for (auto& [key, v] : values_)
    if (!storable(v)) log_.warning("Preference " + key + " is not a finite number and is not saved");
  const std::string temp = path_ + ".tmp";
  if (!writeFileSynced(temp, toJson().dump(2) + "\n")) {
    log_.warning("Could not write preference file " + temp);
    return false;
  }
  if (beforeRename) beforeRename();
  fs::rename(temp, target, ec);
  if (ec) {
    log_.warning("Could not replace preference file " + path_ + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace eng
