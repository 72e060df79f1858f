#pragma once
// Files a test makes in the temporary folder, removed when their guard goes out of scope, also
// when the test fails.
#include <filesystem>
#include <string>

#include <unistd.h>

// One file, named for this process.
struct TempFile {
  explicit TempFile(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name)) {}
  ~TempFile() { std::filesystem::remove(path); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  std::filesystem::path path;
};

// The folder of a test's files, named after the running test, the process and `label` (for a
// second folder of the same test): fresh when made and removed with everything in it at the end
// (a preference file's lock and temporaries too), also when the test fails.
class TestFolder {
 public:
  explicit TestFolder(const std::string& label = {});
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A case's description as a test name: letters and digits, the rest underscores.
std::string testNameOf(std::string what);
