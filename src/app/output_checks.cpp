#include "app/output_checks.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "ads/ads_config.h"
#include "platform/links.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// A file of the command line: what it is, its path as given, and the file a write would reach.
struct Named {
  std::string what;  // "--trace", "the preference file" ...
  std::string path;
  std::optional<fs::path> reached;
};

Named named(std::string what, const std::string& path) { return {std::move(what), path, eng::resolvedPath(path)}; }

// A device or a pipe (/dev/null, /dev/stdout) takes any number of writers and keeps nothing.
bool isStream(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

bool sameFile(const Named& a, const Named& b) {
  if (a.reached && b.reached && *a.reached == *b.reached) return true;
  std::error_code ec;
  return fs::equivalent(a.path, b.path, ec) && !ec;  // hard links
}

// Why `output` cannot be written where it points, or nothing.
std::optional<std::string> unwritable(const Named& output) {
  if (!output.reached) return "too many levels of symbolic links";
  const fs::path folder = output.reached->parent_path();
  struct stat info {};
  if (::stat(output.reached->c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return std::string("it is a folder");
  if (::stat(folder.c_str(), &info) != 0)
    return "its folder " + folder.string() + (errno == ENOENT ? " does not exist" : " cannot be used (" + std::string(std::strerror(errno)) + ")");
  if (!S_ISDIR(info.st_mode)) return "its folder " + folder.string() + " is not a folder";
  const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (nameMax > 0 && output.reached->filename().string().size() > static_cast<std::size_t>(nameMax))
    return "the file name is too long (more than " + std::to_string(nameMax) + " bytes)";
  if (::access(folder.c_str(), W_OK) != 0) return "its folder " + folder.string() + " cannot be written (" + std::strerror(errno) + ")";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> outputProblem(const Options& o) {
  std::vector<Named> outputs;
  auto add = [&](const char* option, const std::string& path) {
    if (!path.empty()) outputs.push_back(named(option, path));
  };
  add("--trace", o.tracePath);
  add("--dump-state", o.dumpStatePath);
  add("--screenshot", o.screenshotPath);
  add("--audio-out", o.audioOutPath);
  for (const TimedScreenshot& shot : o.screenshotsAt) add("--screenshot-at", shot.path);

  // The ads settings lie beside the file the saves go to: the end of a linked preference path.
  std::vector<Named> own;
  if (!o.prefsPath.empty()) {
    const Named prefs = named("preference file", o.prefsPath);
    own.push_back(prefs);
    if (prefs.reached) own.push_back(named("ads settings file", loom::adsConfigPath(prefs.reached->string())));
  }
  if (!o.inputPath.empty()) own.push_back(named("--input script", o.inputPath));

  for (auto output = outputs.begin(); output != outputs.end(); ++output) {
    if (isStream(output->path)) continue;
    if (const std::optional<std::string> why = unwritable(*output))
      return output->what + ": cannot write " + output->path + ": " + *why;
    for (const Named& file : own)
      if (sameFile(*output, file))
        return output->what + ": " + output->path + " is the " + file.what +
               (file.path == output->path ? "" : " " + file.path);
    for (auto earlier = outputs.begin(); earlier != output; ++earlier)
      if (sameFile(*output, *earlier))
        return output->what + ": " + output->path + " is also the file of " + earlier->what + " " + earlier->path;
  }

  // The cards' folder is made when the first card is shared, so it need not be there yet; but it
  // may not be one of the files above.
  if (!o.shareDir.empty()) {
    const Named cards = named("--share-dir", o.shareDir);
    for (const Named& file : own)
      if (!file.path.empty() && sameFile(cards, file)) return "--share-dir: " + o.shareDir + " is the " + file.what;
    for (const Named& output : outputs)
      if (sameFile(cards, output)) return "--share-dir: " + o.shareDir + " is also the file of " + output.what;
    struct stat info {};
    if (::stat(o.shareDir.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
      return "--share-dir: cannot use " + o.shareDir + ": it is not a folder";
  }
  return std::nullopt;
}

}  // namespace app
