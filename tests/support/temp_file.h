#pragma once
// A file in the temporary folder, named for this process, removed when the guard goes out of
// scope, also when the test fails.
#include <filesystem>
#include <string>

#include <unistd.h>

struct TempFile {
  explicit TempFile(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name)) {}
  ~TempFile() { std::filesystem::remove(path); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  std::filesystem::path path;
};
