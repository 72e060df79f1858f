#pragma once
// The preference store: integers and floats by key. A missing key reads 0. Values are kept as
// the JSON values they were read as, so a key the game never writes is saved back exactly as it
// stood in the file; a read that does not fit the asked type counts as a missing key, and so does
// a value that is not a number (with one warning when the file is read).
//
// Writes stay in memory until the end of the frame: a frame in which a key changed saves, at
// most once a second while keys keep changing, and a normal quit always saves. Saving is atomic
// (temporary file of its own name, flush, rename), so an interrupted save leaves either the old
// or the new file, never a torn one. While a store has its file open it holds an advisory lock
// on it: a second game on the same file reads it but saves nothing. A failing save warns once per
// reason, and again at most every `kFailureWarningInterval` while it keeps failing.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class Log;
class Trace;

class PreferenceStore {
 public:
  using Values = std::map<std::string, nlohmann::json>;
  // A larger file is treated as damaged rather than read.
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
  // So is one nested deeper: a value kept as it stands is copied and written by recursion.
  static constexpr std::size_t kMaxNesting = 64;
  // Unscaled seconds between two saves while keys keep changing.
  static constexpr double kSaveInterval = 1.0;
  double saveInterval = kSaveInterval;
  // Unscaled seconds before the same reason for a failed save is warned of again.
  static constexpr double kFailureWarningInterval = 10.0;

  PreferenceStore(Log& log, Trace& trace) : log_(log), trace_(trace) {}
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Reads `path` (a missing file is an empty store); a symbolic link is followed as the kernel
  // follows one in a shared folder (platform/links.h), and saves go to its target. A file that is
  // not a JSON object is moved aside under a new name, with a warning, and the store starts empty.
  // A file that cannot be read, or that belongs to another user, is left as it is, with a
  // warning, and nothing is saved. Returns false, setting `error` and touching nothing, when the
  // path is not a regular file or leads through a link that is not followed.
  bool open(const std::string& path, std::string& error);
  // The same with the error, if any, on the log.
  bool open(const std::string& path);
  // Lets go of the file and its lock; the values stay in memory and are no longer saved.
  void close();
  const std::string& path() const { return path_; }
  bool saving() const { return lockFd_ >= 0; }

  int getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  // An integer held to lo..hi: a stored number outside it, also one beyond int, reads as the
  // nearest of them (without a warning); a missing key reads as 0 would, held to the same.
  int getIntWithin(const std::string& key, int lo, int hi) const;
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  // Adds to an integer, holding the sum at the limits of int instead of wrapping.
  void addInt(const std::string& key, int delta);
  const Values& values() const { return values_; }
  nlohmann::json toJson() const;

  // Writes the store to its file; returns false (with a warning) when that fails, also when this
  // run saves nothing (the file is in use, unreadable, another user's, or its lock cannot be made).
  bool save();
  // The same without the warning: `reason` says why it failed.
  bool save(std::string& reason);
  // Saves when a key changed since the last save and the last attempt is `saveInterval` or
  // more before `now` (unscaled seconds). Called at the end of every frame; `now` is also the
  // time the warnings of failed saves are spaced by.
  void saveIfDue(double now);
  // Test hook: called between writing the temporary file and renaming it into place.
  std::function<void()> beforeRename;

 private:
  void write(const std::string& key, nlohmann::json value);
  void warnUnfit(const std::string& key, const char* type) const;
  bool lock();
  bool read(const std::string& shownPath);
  void removeStaleTemporaries() const;
  Log& log_;
  Trace& trace_;
  std::string path_;
  Values values_;
  int lockFd_ = -1;
  bool changed_ = false;
  std::optional<double> lastAttempt_;
  double now_ = 0;
  std::string notSaved_;  // why nothing this run is saved (the file is in use, another user's, unreadable ...)
  std::map<std::string, double> failureWarnedAt_;  // reason of a failed save -> when it was warned of
  mutable std::set<std::string> warnedUnfit_;
};

// Parses the text of a preference file: a JSON object (its values are numbers, and any other
// value is kept as it is). False, with `why`, otherwise.
bool parsePreferences(std::string_view text, PreferenceStore::Values& out, std::string& why);

}  // namespace eng
