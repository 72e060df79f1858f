/*
 * Gives the running test an empty folder of its own and deletes it when the object is destroyed.
 */
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>

std::string testNameOf(std::string what) {
  for (char& c : what) {
    // The cast matters because isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return what;
}

TestFolder::TestFolder(const std::string& label) {
  // Null outside a running test, so a TestFolder can only be made inside one.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = testNameOf(std::string(test->test_suite_name()) + "_" + test->name() + (label.empty() ? "" : "_" + label));
  // The process id keeps runs of different users and of parallel CTest processes apart.
  path_ = std::filesystem::temp_directory_path() / ("loomshine_test_" + std::to_string(getpid()) + "_" + name);
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}
