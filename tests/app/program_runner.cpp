/*
 * Starts the program under test in two ways. One call goes through a shell, blocks until the run
 * ends and hands back its exit code and text; the other forks, so a test can signal the process
 * while it runs. A pid from the second way must be passed to finishProgram, which reaps it. Both
 * ways drop DISPLAY, enable the test scenes and give the program an empty stdin.
 */
#include "program_runner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

// Inside single quotes the shell leaves everything but the quote itself alone, so each quote
// closes the string, adds an escaped one and reopens it: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment) {
  // CTest runs cases in parallel processes: one output file per process and call.
  static int calls = 0;
  const auto log = std::filesystem::temp_directory_path() /
                   ("loomshine_app_test_output_" + std::to_string(getpid()) + "_" + std::to_string(++calls) + ".txt");
  std::string command = "env -u DISPLAY LOOMSHINE_TEST_SCENES=1";
  // These follow the defaults, so an entry naming the same variable wins.
  for (const std::string& e : environment) command += " " + quoted(e);
  command += " " + quoted(LOOM_BINARY);
  for (const std::string& a : args) command += " " + quoted(a);
  command += " > " + quoted(log.string()) + " 2>&1 < /dev/null";
  const int status = std::system(command.c_str());
  ProgramRun run;
  // -1 stands for a shell that could not be started or did not exit normally.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  std::filesystem::remove(log);
  return run;
}

pid_t startProgram(const std::vector<std::string>& args, int outputFd) {
  std::vector<std::string> all{LOOM_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  const pid_t pid = fork();
  // A failed fork must never reach a caller that signals the pid: kill(-1, ...) signals every
  // process the user may signal.
  if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (pid != 0) return pid;
  // From here on this is the child, which must end in execv or _exit and never return into the
  // test.
  dup2(outputFd, STDOUT_FILENO);
  dup2(outputFd, STDERR_FILENO);
  const int in = open("/dev/null", O_RDONLY);
  dup2(in, STDIN_FILENO);
  // An ignored signal stays ignored across exec: the program starts with every default.
  signal(SIGPIPE, SIG_DFL);
  unsetenv("DISPLAY");
  setenv("LOOMSHINE_TEST_SCENES", "1", 1);
  std::vector<char*> argv;
  // The pointers refer to the strings in `all`, which must stay unchanged until execv.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied from the
  // test process.
  _exit(127);
}

pid_t startProgram(const std::vector<std::string>& args, const std::filesystem::path& outputPath) {
  // O_CLOEXEC closes this descriptor in the program, while its dup2 copies on stdout and stderr
  // stay open.
  const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) throw std::system_error(errno, std::generic_category(), "open " + outputPath.string());
  const pid_t pid = startProgram(args, out);
  close(out);
  return pid;
}

int finishProgram(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

nlohmann::json readJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}
