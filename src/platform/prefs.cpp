#include "platform/prefs.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/json_strings.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/trace.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Longest file name most file systems take.
constexpr std::size_t kNameMax = 255;
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::string_view kTempPattern = "XXXXXX";

// The file's name cut so that `suffix` still fits behind it: names made beside a long file name
// stay within the file system's limit.
std::string baseFor(const fs::path& file, std::size_t suffixLength) {
  const std::string name = file.filename().string();
  return name.substr(0, std::min(name.size(), kNameMax > suffixLength ? kNameMax - suffixLength : 0));
}

fs::path beside(const fs::path& file, const std::string& suffix) {
  return file.parent_path() / (baseFor(file, suffix.size()) + suffix);
}

// A free name beside `path` for a damaged file: prefs.json.damaged-<stamp>[-n]. Never throws.
std::optional<fs::path> asideName(const fs::path& path) {
  const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  const std::string mark = ".damaged-" + std::to_string(stamp);
  for (int n = 0; n < 1000; ++n) {
    const fs::path name = beside(path, n == 0 ? mark : mark + "-" + std::to_string(n));
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(name, ec);
    if (status.type() == fs::file_type::not_found) return name;
  }
  return std::nullopt;
}

// The deepest nesting of arrays and objects in JSON text (brackets inside strings do not count).
std::size_t nestingDepth(std::string_view text) {
  std::size_t depth = 0, deepest = 0;
  JsonStringTracker strings;
  for (const char c : text) {
    if (!strings.outside(c)) continue;
    if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

// JSON has no NaN or infinity (they would be written as null and make the file unreadable).
bool storable(const nlohmann::json& v) { return !v.is_number_float() || std::isfinite(v.get<double>()); }

}  // namespace

bool parsePreferences(std::string_view text, PreferenceStore::Values& out, std::string& why) {
  if (nestingDepth(text) > PreferenceStore::kMaxNesting) {
    why = "nested deeper than " + std::to_string(PreferenceStore::kMaxNesting) + " levels";
    return false;
  }
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    why = "not JSON";
    return false;
  }
  if (!doc.is_object()) {
    why = "not an object";
    return false;
  }
  out = doc.get<PreferenceStore::Values>();
  return true;
}

PreferenceStore::~PreferenceStore() { close(); }

void PreferenceStore::close() {
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
}

bool PreferenceStore::open(const std::string& path, std::string& error) {
  close();
  values_.clear();
  changed_ = false;
  lastAttempt_.reset();
  notSaved_.clear();
  failureWarnedAt_.clear();
  warnedUnfit_.clear();
  if (path.empty()) {
    error = "preference file '' names no file";
    return false;
  }
  const LinkEnd end = followLinks(path);
  if (!end.refusal.empty()) {
    error = "preference file " + path + " " + end.refusal;
    return false;
  }
  struct stat info {};
  const bool exists = ::stat(end.target.c_str(), &info) == 0;
  if (!exists && errno != ENOENT && errno != ENOTDIR) {
    error = "preference file " + path + " cannot be used (" + std::strerror(errno) + ")";
    return false;
  }
  if (exists && !S_ISREG(info.st_mode)) {
    error = "preference file " + path + " is not a regular file";
    return false;
  }
  path_ = end.target.string();
  // Every save replaces the file: one of another user would become this user's, so it is only read.
  if (exists && info.st_uid != ::geteuid()) {
    notSaved_ = "it belongs to another user; this run saved nothing";
    log_.warning("Preference file " + path + " belongs to another user; it is read, and this run's preferences will not be saved");
  } else if (lock()) {
    removeStaleTemporaries();
  }
  if (exists && read(path)) {
    for (const auto& [key, v] : values_)
      if (!v.is_number())
        log_.warning("Preference " + key + " holds " + std::string(v.type_name()) +
                     ", not a number: it reads as missing and is saved back as it is");
  }
  return true;
}

// Reads the file into the store; false when it could not be used. A file that cannot be read is
// left as it is and nothing is saved over it; one that is not a JSON object (or is too large to
// be one of ours) is damaged: it is kept aside and the store starts from defaults.
bool PreferenceStore::read(const std::string& shownPath) {
  const fs::path target(path_);
  std::string text, why;
  switch (readWholeFile(path_, kMaxFileBytes, text, why)) {
    case ReadFailure::None:
      if (parsePreferences(text, values_, why)) return true;
      break;
    case ReadFailure::Unreadable:
      close();
      notSaved_ = "it cannot be read (" + why + "); this run saved nothing";
      log_.warning("Preference file " + shownPath + " cannot be read (" + why +
                   "); it is left as it is, and this run's preferences will not be saved");
      return false;
    case ReadFailure::TooLarge: why = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB"; break;
  }
  if (!saving()) {
    // Only the game that may save over the file sets it aside.
    log_.warning("Preference file " + shownPath + " is damaged (" + why + "); it is left as it is, starting from defaults");
    return false;
  }
  std::error_code ec;
  const std::optional<fs::path> aside = asideName(target);
  if (aside) fs::rename(target, *aside, ec);
  if (!aside || ec) {
    // It cannot be moved aside: leave it untouched and save nothing over it this run.
    log_.warning("Preference file " + shownPath + " is damaged (" + why + ") and could not be kept aside (" +
                 (aside ? ec.message() : std::string("no free name")) +
                 "); starting from defaults, and this run's preferences will not be saved");
    close();
    notSaved_ = "it is damaged and could not be kept aside; this run saved nothing";
    return false;
  }
  log_.warning("Preference file " + shownPath + " is damaged (" + why + "); kept as " + aside->string() +
               ", starting from defaults");
  return false;
}

bool PreferenceStore::open(const std::string& path) {
  std::string error;
  const bool ok = open(path, error);
  if (!ok) log_.error(error);
  return ok;
}

// An advisory lock on a file beside the preferences, which (unlike the preference file itself)
// is never replaced by a save.
bool PreferenceStore::lock() {
  const fs::path lockPath = beside(path_, ".lock");
  std::error_code ec;
  if (fs::path parent = lockPath.parent_path(); !parent.empty()) fs::create_directories(parent, ec);
  // A link in the lock's place is not followed: creating the lock must not make a file elsewhere.
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (lockFd_ < 0) {
    notSaved_ = "its lock " + lockPath.string() + " cannot be made (" + std::strerror(errno) + ")";
    log_.warning("Preference file " + path_ + ": " + notSaved_ + "; this run's preferences will not be saved");
    return false;
  }
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    close();
    notSaved_ = "it is in use by another game; this run saved nothing";
    log_.warning("Preference file " + path_ + " is in use by another game; this run's preferences will not be saved");
    return false;
  }
  return true;
}

// Temporary files of saves that never finished (the game was killed): only the lock holder
// saves, so every one of them is stale.
void PreferenceStore::removeStaleTemporaries() const {
  const fs::path file(path_);
  const std::string base = baseFor(file, kTempMark.size() + kTempPattern.size());
  const std::string legacy = file.filename().string() + ".tmp";
  std::error_code ec;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool ours = name == legacy || (name.size() == base.size() + kTempMark.size() + kTempPattern.size() &&
                                         name.starts_with(base) && name.substr(base.size()).starts_with(kTempMark));
    std::error_code ignored;
    if (ours && it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
  }
}

void PreferenceStore::warnUnfit(const std::string& key, const char* type) const {
  if (!warnedUnfit_.insert(std::string(type) + ":" + key).second) return;
  log_.warning("Preference " + key + " = " + values_.at(key).dump() + " does not fit " + type +
               " and reads as missing");
}

int PreferenceStore::getInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const nlohmann::json& v = it->second;
  if (!v.is_number()) return 0;  // warned of when the file was read
  constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)) return static_cast<int>(v.get<std::uint64_t>());
  } else if (v.is_number_integer()) {
    const std::int64_t i = v.get<std::int64_t>();
    if (i >= lo && i <= hi) return static_cast<int>(i);
  } else {
    // Truncated towards zero, so anything above -2^31 - 1 and below 2^31 fits.
    const double d = v.get<double>();
    if (d > lo - 1.0 && d < hi + 1.0) return static_cast<int>(d);
  }
  warnUnfit(key, "an integer");
  return 0;
}

int PreferenceStore::getIntWithin(const std::string& key, int lo, int hi) const {
  auto it = values_.find(key);
  const double stored = it != values_.end() && it->second.is_number() ? it->second.get<double>() : 0.0;
  return static_cast<int>(std::clamp(std::trunc(stored), static_cast<double>(lo), static_cast<double>(hi)));
}

float PreferenceStore::getFloat(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0.0f;
  const nlohmann::json& v = it->second;
  if (!v.is_number()) return 0.0f;  // warned of when the file was read
  if (v.is_number_unsigned()) return static_cast<float>(v.get<std::uint64_t>());
  if (v.is_number_integer()) return static_cast<float>(v.get<std::int64_t>());
  const double d = v.get<double>();
  // Not-a-number and infinities written by the game read back as they are.
  if (!std::isfinite(d) || std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
  warnUnfit(key, "a float");
  return 0.0f;
}

void PreferenceStore::setInt(const std::string& key, int value) { write(key, value); }
void PreferenceStore::setFloat(const std::string& key, float value) { write(key, value); }

void PreferenceStore::addInt(const std::string& key, int delta) {
  const std::int64_t sum = static_cast<std::int64_t>(getInt(key)) + delta;
  setInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max())));
}

void PreferenceStore::write(const std::string& key, nlohmann::json value) {
  trace_.record("pref", {{"key", key}, {"value", value}});
  std::erase_if(warnedUnfit_, [&](const std::string& k) { return k.ends_with(":" + key); });
  values_[key] = std::move(value);
  changed_ = true;
}

nlohmann::json PreferenceStore::toJson() const {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, v] : values_)
    if (storable(v)) doc[key] = v;
  return doc;
}

void PreferenceStore::saveIfDue(double now) {
  now_ = now;
  if (!changed_ || !saving()) return;
  if (lastAttempt_ && now - *lastAttempt_ < saveInterval) return;
  lastAttempt_ = now;
  save();
}

bool PreferenceStore::save() {
  std::string reason;
  if (save(reason)) return true;
  // A full disk fails every save: one line per reason, and a reminder now and then.
  const auto [it, first] = failureWarnedAt_.try_emplace(reason, now_);
  if (first || now_ - it->second >= kFailureWarningInterval) {
    it->second = now_;
    log_.warning("Could not save preference file " + path_ + ": " + reason);
  }
  return false;
}

bool PreferenceStore::save(std::string& reason) {
  if (!saving()) {
    trace_.record("save", {{"ok", false}});
    reason = notSaved_;
    return notSaved_.empty();
  }
  for (auto& [key, v] : values_)
    if (!storable(v)) log_.warning("Preference " + key + " is not a finite number and is not saved");
  const fs::path target(path_);
  std::string temp = beside(target, std::string(kTempMark) + std::string(kTempPattern)).string();
  const std::string text = toJson().dump(2) + "\n";
  const int fd = ::mkstemp(temp.data());
  bool ok = fd >= 0 && ::fchmod(fd, 0644) == 0;
  if (!ok) reason = std::strerror(errno);
  if (fd >= 0 && !ok) ::close(fd);
  if (ok) ok = writeAndClose(fd, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), true, reason);
  std::error_code ec;
  if (ok) {
    if (beforeRename) beforeRename();
    fs::rename(temp, target, ec);
    if (ec) reason = ec.message();
    ok = !ec;
  }
  if (!ok && fd >= 0) fs::remove(temp, ec);
  if (ok) failureWarnedAt_.clear();
  changed_ = changed_ && !ok;
  trace_.record("save", {{"ok", ok}});
  return ok;
}

}  // namespace eng
