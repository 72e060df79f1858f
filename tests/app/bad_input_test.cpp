// Hostile inputs to the program: option values, preference files and paths, input-script paths
// and output files that cannot be written. Each ends with its exit code and a message that names
// the culprit, in bounded time, without touching files it should not.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/demo_scene.h"
#include "program_runner.h"

namespace fs = std::filesystem;

namespace {

// A name of 240 characters: its set-aside copy's name would pass the file system's limit.
const std::string kLongName = std::string(235, 'p') + ".json";

// A damaged preference file whose name is not UTF-8: the warning naming it goes into the trace.
const std::string kNotUtf8Name = "damaged\xff\xfe.json";

// The demo scene's live button as a world point of its camera.
const eng::Vec2 kLiveButtonWorld{app::demo::kLiveButton.x / 192.0f, app::demo::kLiveButton.y / 192.0f};

std::string clickScript(double t) {
  return "{\"t\":" + std::to_string(t) + ",\"type\":\"click\",\"world\":[" + std::to_string(kLiveButtonWorld.x) + "," +
         std::to_string(kLiveButtonWorld.y) + "]}\n";
}

// Looks at the folder's direct entries only, and both conditions must hold for the same name. That
// lets a caller tell a set-aside copy from the file it was copied from when the two share a
// prefix.
bool hasFileStartingWith(const fs::path& folder, const std::string& prefix, const std::string& containing = "") {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.find(containing) != std::string::npos) return true;
  }
  return false;
}

// Lays out the files for all cases, so a case can name any of them with "@name". It returns void
// because gtest's ASSERT macros need that; a failed ASSERT leaves only this function, so the
// caller has to check for it.
void makeFixtures(const fs::path& folder, bool bigFile) {
  // Opening a pipe that has no writer for reading blocks, so a program that opened this one
  // without looking at its type first would hang instead of ending with a message.
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
  fs::create_directories(folder / "dir");
  // The text breaks off after the key, so it cannot be parsed and the file counts as damaged.
  std::ofstream(folder / kLongName) << "{\"Level\": ";
  if (bigFile) {
    std::ofstream big(folder / "big.json");
    big << "{";
    // An entry takes 8 characters plus the digits of i twice: 10 for i = 0, 22 for i = 1000000.
    // Altogether that is about 22 million bytes, well over 16 MB even if the limit is counted in
    // powers of two.
    for (int i = 0; i < 1100000; ++i) big << "\"Key" << i << "\": " << i << ",";
    // The last entry has no comma after it, which keeps the file valid JSON: its size alone is the
    // reason to refuse it.
    big << "\"Last\": 0}";
  }
  // The same known content as in prefs.json below. The checks compare both with it afterwards, so
  // a file that was overwritten, emptied or given another key shows up.
  std::ofstream(folder / "target.json") << "{\"Kept\": 7}";
  std::ofstream(folder / "prefs.json") << "{\"Kept\": 7}";
  std::ofstream(folder / "ads.json") << "{}";
  // A folder stands where the lock file of locked/prefs.json belongs, so that path cannot be
  // opened as a file for writing.
  fs::create_directories(folder / "locked" / "prefs.json.lock");
  // A relative target is resolved from the folder the link lies in, not from the working folder,
  // so this one leads to the target.json beside it.
  fs::create_symlink("target.json", folder / "link.json");
  // Links whose targets do not exist yet: a write through one makes the file it names.
  fs::create_directories(folder / "g");
  fs::create_symlink("g/p.json", folder / "into-prefs.json");
  fs::create_symlink("later.json", folder / "dangling.json");
  // Seen from g, the target is click1.jsonl one folder up. Unlike the two links above, this one
  // leads to an existing file, which a write through it would empty.
  fs::create_symlink("../click1.jsonl", folder / "g" / "into-script");
  std::ofstream(folder / "click0.jsonl") << clickScript(0);
  std::ofstream(folder / "click1.jsonl") << clickScript(0.1);
  std::ofstream(folder / "script.jsonl") << "{\"t\":0,\"type\":\"back\"}\n{\"t\":0.5,\"type\":\"down\"}\n";
  std::ofstream(folder / kNotUtf8Name) << "{";
  fs::create_directories(folder / "pkg");
  std::ofstream(folder / "pkg" / "ads.json") << R"({"packageName":"com.loom\n[error] fake\u001b[2J"})";
  // Fingers count from 0, so 10 is the eleventh, the first value past the allowed 0 to 9.
  std::ofstream(folder / "eleventh-finger.jsonl") << "{\"t\":0,\"type\":\"down\",\"world\":[0,0],\"finger\":10}\n";
  std::ofstream(folder / "clicking-finger.jsonl") << "{\"t\":0,\"type\":\"click\",\"world\":[0,0],\"finger\":1}\n";
  // 3e38 still fits a float, whose largest value is about 3.4e38. The point is therefore readable
  // as given and leaves the range only when it is scaled to the screen; the same holds for 3e37 in
  // the next file.
  std::ofstream(folder / "far-world.jsonl") << "{\"t\":0.1,\"type\":\"down\",\"world\":[3e38,1]}\n";
  std::ofstream(folder / "far-screen.jsonl") << "{\"t\":0.1,\"type\":\"down\",\"screen\":[0.5,3e37]}\n";
  std::ofstream(folder / "unordered.jsonl") << "{\"t\":1,\"type\":\"back\"}\n\n{\"t\":0.5,\"type\":\"back\"}\n";
}

using Check = std::function<void(const fs::path& folder)>;

// One row of the table below. The rows are filled by position, so the order of the fields matters,
// and those with a default can be left off at the end.
struct BadInput {
  const char* what;
  std::vector<std::string> args;  // "@name" (also in "T:@name") is a file in the test's folder
  int exitCode;
  std::string mentions;
  Check check = nullptr;
  // "NAME=value" (value "@name" a file in the folder); a case with an environment chooses its
  // preference place through it, without the default --prefs.
  std::vector<std::string> environment = {};
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of BadInput.
// Without it a failure would show the parameter's raw bytes instead of the case's description.
void PrintTo(const BadInput& input, std::ostream* out) { *out << input.what; }

class BadInputs : public ::testing::TestWithParam<BadInput> {};

// Makes the files, builds the command line and environment from the row, runs the program once,
// then compares exit code, message and length of output. The row's own check comes last, when the
// program has ended and its files are final.
TEST_P(BadInputs, EndWithTheirCodeAndMessage) {
  const TestFolder testFolder;
  const fs::path& folder = testFolder.path();
  const auto& given = GetParam().args;
  // The big file is slow to write, so it is made only for a case with exactly "@big.json" among
  // its arguments; another spelling, such as "0:@big.json", would not bring it about.
  ASSERT_NO_FATAL_FAILURE(makeFixtures(folder, std::find(given.begin(), given.end(), "@big.json") != given.end()));
  // Defaults for what the case does not set itself, then the case's own arguments.
  // "@name", or "T:@name" of a timed screenshot, names a file in the folder.
  auto inFolder = [&](const std::string& a) {
    // For "0:@prefs.json" the '@' is at index 2 behind a ':', so "0:" is kept and the folder's
    // path goes before "prefs.json". For "@dir" it is at index 0 and the whole rest is the name.
    // An '@' after any other character leaves the argument as it is.
    const auto at = a.find('@');
    if (at == std::string::npos || (at > 0 && a[at - 1] != ':')) return a;
    return a.substr(0, at) + (folder / a.substr(at + 1)).string();
  };
  std::vector<std::string> args{"--headless"};
  std::vector<std::pair<std::string, std::string>> defaults{{"--frames", "3"}, {"--scene", "DemoScene"}};
  if (GetParam().environment.empty()) defaults.emplace_back("--prefs", (folder / "prefs.json").string());
  for (const auto& [option, value] : defaults) {
    // A default is left out when the case names the same option, even without a value, so no
    // option is given twice through the defaults.
    if (std::find(given.begin(), given.end(), option) == given.end()) args.insert(args.end(), {option, value});
  }
  // The case's arguments go last. For the case "missing value" this leaves "--scene" at the very
  // end of the command line, with nothing behind it that could be taken for its value.
  for (const std::string& a : given) args.push_back(inFolder(a));
  std::vector<std::string> environment;
  for (const std::string& e : GetParam().environment) {
    // Splits at the first '=', so the value may hold others; an entry needs at least one.
    // "HOME=@home" becomes HOME with the path of "home" in the test's folder, and "HOME=" sets an
    // empty value.
    const auto equals = e.find('=');
    environment.push_back(e.substr(0, equals + 1) + inFolder(e.substr(equals + 1)));
  }
  const ProgramRun run = runProgram(args, environment);
  // The output is cut in the failure text, as a run that went wrong may have printed a great deal.
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output.substr(0, 2000);
  EXPECT_NE(run.output.find(GetParam().mentions), std::string::npos) << run.output.substr(0, 2000);
  // The scene name of 100000 characters is the hard case here: a message that repeated it in full
  // would break this limit.
  EXPECT_LT(run.output.size(), 2000u) << "messages stay short";
  if (GetParam().check) GetParam().check(folder);
}

// The dangling links' targets were not made.
void nothingMadeThroughLinks(const fs::path& folder) {
  EXPECT_FALSE(fs::exists(folder / "g" / "p.json"));
  EXPECT_FALSE(fs::exists(folder / "later.json"));
  EXPECT_EQ(readJson(folder / "prefs.json"), (nlohmann::json{{"Kept", 7}}));
  // Compared character by character, since opening the script as a trace file through
  // g/into-script would already have emptied it. istreambuf_iterator keeps white space, so the
  // final line break is compared too.
  std::ifstream script(folder / "click1.jsonl");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(script), {}), clickScript(0.1));
}

void nothingWritten(const fs::path& folder) {
  EXPECT_FALSE(fs::exists(folder / "out.json"));
  EXPECT_FALSE(fs::exists(folder / "prefs.json.lock")) << "stopped before the preference file was opened";
}

void nothingRenamed(const fs::path& folder) {
  EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
  EXPECT_TRUE(fs::is_directory(folder / "dir"));
  // The dot in the prefix keeps the pipe "fifo" itself from matching; only a name made by adding
  // to it, such as "fifo.damaged-1", would. The same goes for "dir." below.
  EXPECT_FALSE(hasFileStartingWith(folder, "fifo.")) << "nothing set aside";
  EXPECT_FALSE(hasFileStartingWith(folder, "dir.")) << "nothing set aside";
}

// The file starts without this key, so a value of 1 means that the click at time 0 was neither
// lost before the first frame nor counted twice.
void clickedOnce(const fs::path& folder) { EXPECT_EQ(readJson(folder / "prefs.json")[app::demo::kClicksKey], 1); }

// Compares parsed values: an added, missing or changed key fails, while mere differences in white
// space would not.
void ownFilesUntouched(const fs::path& folder) {
  EXPECT_EQ(readJson(folder / "prefs.json"), (nlohmann::json{{"Kept", 7}}));
  EXPECT_EQ(readJson(folder / "target.json"), (nlohmann::json{{"Kept", 7}}));
  EXPECT_EQ(readJson(folder / "ads.json"), nlohmann::json::object());
}

// Without a place for the file, none is made where the program happens to run.
void nothingInTheWorkingFolder(const fs::path&) {
  // A relative path, so it is looked up from the working folder of the test process.
  const fs::path made = fs::path("loomshine") / "prefs.json";
  EXPECT_FALSE(fs::exists(made));
  std::error_code ec;
  // Clears up after a failed run, whose leftovers would otherwise make the next run fail as well.
  // The error code keeps remove from throwing; a file that is not there is no error.
  for (const fs::path& file : {made, fs::path(made.string() + ".lock")}) fs::remove(file, ec);
  if (fs::is_directory(made.parent_path(), ec)) fs::remove(made.parent_path(), ec);  // only an empty folder
}

// A relative data folder is ignored: the file goes to the home folder's, none beside the program.
constexpr const char* kRelativeData = "loomshine-relative-data-folder";
// The fixtures contain no "home" folder, so the program has to make the whole chain of folders
// down to the file itself.
void savedInTheHomeFolder(const fs::path& folder) {
  EXPECT_TRUE(fs::exists(folder / "home" / ".local" / "share" / "loomshine" / "prefs.json"));
  EXPECT_FALSE(fs::exists(kRelativeData));
  // Removed even after a failed expectation, so that the next run starts without it.
  fs::remove_all(kRelativeData);
}

// A second game on a file in use says it saves nothing, keeps to it, and its end says so too.
TEST(LockedPreferenceFile, TheSecondGameSavesNothingAndExitsOne) {
  // The test plays the first game by holding the lock itself while the program runs as the second.
  // The script's click gives that run a change it would otherwise save.
  const TestFolder folder;
  const fs::path prefs = folder / "prefs.json", script = folder / "click.jsonl";
  std::ofstream(prefs) << "{\"Kept\": 7}";
  std::ofstream(script) << clickScript(0.1);
  // The name has to match the program's own: the preference file's path with ".lock" added.
  // O_CLOEXEC keeps the descriptor out of the started program, so the lock belongs to this process
  // alone.
  const int lock = ::open((folder / "prefs.json.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(lock, 0);
  // flock ties the lock to this opening of the file, so the program, which opens the file anew,
  // meets a conflict. The descriptor must stay open until the run is over, as closing it gives the
  // lock up.
  ASSERT_EQ(::flock(lock, LOCK_EX), 0) << "the first game's lock";
  const ProgramRun run = runProgram({"--headless", "--scene", "DemoScene", "--frames", "20", "--prefs", prefs.string(),
                                     "--input", script.string()});
  ::close(lock);
  // Unlike other warnings in these tests, which leave the code at 0, unsaved preferences turn the
  // exit code into 1. Both messages are needed: one at the start and one at the end of the run.
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("is in use by another game; this run's preferences will not be saved"), std::string::npos);
  EXPECT_NE(run.output.find("this run saved nothing"), std::string::npos) << run.output;
  EXPECT_EQ(readJson(prefs), (nlohmann::json{{"Kept", 7}}));
}

// Exit codes in this table: 2 for an option, path or script that is refused, 3 for an unknown
// scene, 1 for a file that could not be saved or written, and 0 for a run that goes on, with or
// without a warning. gtest needs a different name for each case, so no two descriptions may give
// the same result in testNameOf.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputs,
    ::testing::Values(
        // Option values.
        BadInput{"unknown flag", {"--frobnicate"}, 2, "--frobnicate"},
        BadInput{"missing value", {"--scene"}, 2, "--scene"},
        BadInput{"network", {"--network", "moon"}, 2, "--network"},
        BadInput{"zero frame time", {"--dt", "0"}, 2, "--dt"},
        BadInput{"timed screenshot without time", {"--screenshot-at", "shot.png"}, 2, "--screenshot-at"},
        BadInput{"timed screenshot bad time", {"--screenshot-at", "soon:shot.png"}, 2, "--screenshot-at"},
        BadInput{"unknown scene", {"--scene", "NoSuchScene"}, 3, "NoSuchScene"},
        BadInput{"unknown scene lists the known ones", {"--scene", "NoSuchScene"}, 3,
                 "Known scenes: CarpetCleaningScene, CarpetCleaningScene10, CarpetCleaningScene11,"},
        BadInput{"frame time not a number", {"--dt", "nan"}, 2, "--dt"},
        BadInput{"frame time infinite", {"--dt", "inf"}, 2, "--dt"},
        BadInput{"seconds not a number", {"--seconds", "nan"}, 2, "--seconds"},
        BadInput{"seconds infinite", {"--seconds", "inf"}, 2, "--seconds"},
        BadInput{"timed screenshot at infinity", {"--screenshot-at", "inf:@shot.png"}, 2, "--screenshot-at"},
        BadInput{"negative seconds", {"--seconds", "-1"}, 2, "'-1' is not a finite number of 0 or more"},
        BadInput{"negative frames", {"--frames", "-1"}, 2, "'-1' is not a whole number of 0 or more"},
        BadInput{"empty preference path", {"--prefs", ""}, 2, "--prefs"},
        BadInput{"huge frame time", {"--dt", "1e9"}, 0, "physics"},
        BadInput{"long unknown scene", {"--scene", std::string(100000, 'x')}, 3, "unknown scene"},
        // Preference files and paths.
        BadInput{"preference path a pipe", {"--prefs", "@fifo"}, 2, "not a regular file", nothingRenamed},
        BadInput{"preference path a device", {"--prefs", "/dev/zero"}, 2, "not a regular file"},
        BadInput{"preference path a folder", {"--prefs", "@dir"}, 2, "not a regular file", nothingRenamed},
        BadInput{"preference file name of 300 characters", {"--prefs", "@" + std::string(300, 'p')}, 2,
                 "File name too long"},
        BadInput{"damaged preference file with a long name",
                 {"--prefs", "@" + kLongName},
                 0,
                 "damaged",
                 [](const fs::path& folder) {
                   // The name has 240 characters, and ".damaged-" alone makes it 249, close to the
                   // usual limit of 255, so the copy may carry a shortened name. Only the first
                   // 200 characters are asked for; as the file itself starts with them too,
                   // ".damaged-" must also be in the name.
                   EXPECT_TRUE(hasFileStartingWith(folder, kLongName.substr(0, 200), ".damaged-"));
                   EXPECT_TRUE(readJson(folder / kLongName).is_object()) << "saved anew from defaults";
                 }},
        BadInput{"preference file over 16 MB",
                 {"--prefs", "@big.json"},
                 0,
                 "larger than 16 MB",
                 [](const fs::path& folder) {
                   // The original has about 22 million bytes, so a size under 100 can only be that
                   // of a new file.
                   EXPECT_LT(fs::file_size(folder / "big.json"), 100u) << "saved anew from defaults";
                   EXPECT_TRUE(hasFileStartingWith(folder, "big.json.damaged-"));
                 }},
        BadInput{"preference file behind a link",
                 {"--prefs", "@link.json", "--input", "@click1.jsonl", "--frames", "20"},
                 0,
                 "",
                 [](const fs::path& folder) {
                   // is_symlink looks at the link itself without following it. A save that renamed
                   // a new file onto this path would have replaced the link with a plain file.
                   EXPECT_TRUE(fs::is_symlink(folder / "link.json")) << "the link stays a link";
                   const nlohmann::json target = readJson(folder / "target.json");
                   // The old key shows that the file was read through the link, and the click
                   // count below shows that the save reached the target with both.
                   EXPECT_EQ(target["Kept"], 7);
                   EXPECT_EQ(target[app::demo::kClicksKey], 1);
                 }},
        BadInput{"lock path a folder", {"--prefs", "@locked/prefs.json"}, 1, "could not save preference file"},
        BadInput{"data folder a device", {}, 1, "/dev/null/loomshine/prefs.json", nullptr, {"XDG_DATA_HOME=/dev/null"}},
        BadInput{"no home and no data folder", {}, 2, "--prefs FILE", nothingInTheWorkingFolder, {"HOME=", "XDG_DATA_HOME="}},
        BadInput{"relative data folder",
                 {},
                 0,
                 "",
                 savedInTheHomeFolder,
                 {"HOME=@home", std::string("XDG_DATA_HOME=") + kRelativeData}},
        // Outputs over the game's own files.
        BadInput{"trace over the preference file", {"--trace", "@prefs.json"}, 2, "is the preference file", ownFilesUntouched},
        BadInput{"state dump over the preference file",
                 {"--dump-state", "@prefs.json"},
                 2,
                 "is the preference file",
                 ownFilesUntouched},
        BadInput{"screenshot over the ads settings", {"--screenshot", "@ads.json"}, 2, "is the ads settings file",
                 ownFilesUntouched},
        BadInput{"state dump over a linked preference file's target",
                 {"--prefs", "@link.json", "--dump-state", "@target.json"},
                 2,
                 "is the preference file",
                 ownFilesUntouched},
        BadInput{"mix over the preference file", {"--audio-out", "@prefs.json"}, 2, "is the preference file",
                 ownFilesUntouched},
        BadInput{"cards' folder the preference file", {"--share-dir", "@prefs.json"}, 2, "is the preference file",
                 ownFilesUntouched},
        BadInput{"timed screenshot over the preference file",
                 {"--screenshot-at", "0:@prefs.json"},
                 2,
                 "is the preference file",
                 ownFilesUntouched},
        BadInput{"state dump through a dangling link to the preference file",
                 {"--prefs", "@g/p.json", "--dump-state", "@into-prefs.json", "--autoplay"},
                 2,
                 "into-prefs.json is the preference file",
                 nothingMadeThroughLinks},
        BadInput{"screenshot on the target of a dangling preference link",
                 {"--prefs", "@dangling.json", "--screenshot", "@later.json"},
                 2,
                 "later.json is the preference file",
                 nothingMadeThroughLinks},
        BadInput{"trace through a link to the input script",
                 {"--input", "@click1.jsonl", "--trace", "@g/into-script"},
                 2,
                 "into-script is the --input script",
                 nothingMadeThroughLinks},
        BadInput{"two outputs on one path",
                 {"--trace", "@out.json", "--dump-state", "@out.json"},
                 2,
                 "out.json is also the file of --trace",
                 nothingWritten},
        BadInput{"damaged preference file named in bytes that are not UTF-8, with a trace and a state dump",
                 {"--prefs", "@" + kNotUtf8Name, "--trace", "@trace.jsonl", "--dump-state", "@state.json"},
                 0,
                 "damaged",
                 [](const fs::path& folder) {
                   std::ifstream in(folder / "trace.jsonl");
                   bool named = false;
                   for (std::string line; std::getline(in, line);) {
                     // With false as the last argument a line that is not JSON gives a discarded
                     // value instead of an exception, so the assertion below can print the line.
                     const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
                     ASSERT_FALSE(j.is_discarded()) << line;
                     named = named || line.find("damaged\xEF\xBF\xBD\xEF\xBF\xBD.json") != std::string::npos;
                   }
                   EXPECT_TRUE(named) << "the warning naming the file, its bytes replaced";
                   // By default nlohmann's dump throws on text that is not UTF-8, so a readable
                   // state file shows that the odd name did not stop this output either.
                   EXPECT_TRUE(readJson(folder / "state.json").is_object());
                 }},
        BadInput{"package name with control characters",
                 {"--prefs", "@pkg/prefs.json", "--scene", "MainMenuScene"},
                 0,
                 "Package Name IS :com.loom\\x0a[error] fake\\x1b[2J\n"},
        // Input scripts.
        BadInput{"unreadable script", {"--input", "@missing.jsonl"}, 2, "--input"},
        BadInput{"script line without a point", {"--input", "@script.jsonl"}, 2, "line 2"},
        BadInput{"script going back in time", {"--input", "@unordered.jsonl"}, 2, "line 3"},
        BadInput{"input a pipe", {"--input", "@fifo"}, 2, "--input"},
        BadInput{"input a device", {"--input", "/dev/zero"}, 2, "not a regular file"},
        BadInput{"input a folder", {"--input", "@dir"}, 2, "not a regular file"},
        BadInput{"script finger past the tenth", {"--input", "@eleventh-finger.jsonl"}, 2,
                 "line 1: \"finger\" is a whole number from 0 to 9, for down, move and up"},
        BadInput{"script finger on a click", {"--input", "@clicking-finger.jsonl"}, 2, "line 1: \"finger\""},
        BadInput{"world point that leaves the float range on the screen",
                 {"--input", "@far-world.jsonl", "--frames", "20"},
                 0,
                 "--input line 1: the point is beyond the float range on the screen; the event is dropped"},
        BadInput{"screen point beyond the float range",
                 {"--input", "@far-screen.jsonl", "--frames", "20"},
                 0,
                 "--input line 1: the point is beyond the float range on the screen; the event is dropped"},
        BadInput{"world point at the first moment", {"--input", "@click0.jsonl", "--frames", "20"}, 0, "", clickedOnce},
        // Outputs that cannot be written.
        BadInput{"state dump to a full device", {"--dump-state", "/dev/full"}, 1, "/dev/full"},
        BadInput{"trace to a full device", {"--trace", "/dev/full"}, 1, "/dev/full"},
        BadInput{"screenshot to a full device", {"--screenshot", "/dev/full"}, 1, "/dev/full"},
        BadInput{"mix to a full device", {"--audio-out", "/dev/full"}, 1, "/dev/full"},
        BadInput{"mix into a folder", {"--audio-out", "@dir"}, 2, "--audio-out", nothingRenamed},
        BadInput{"state dump into a missing folder", {"--dump-state", "@missing/out.json"}, 2,
                 "--dump-state: cannot write", nothingWritten},
        BadInput{"screenshot into a missing folder", {"--screenshot", "@missing/out.json"}, 2,
                 "missing does not exist", nothingWritten},
        BadInput{"timed screenshot of a name too long",
                 {"--screenshot-at", "0:@" + std::string(300, 's')},
                 2,
                 "the file name is too long",
                 nothingWritten}),
    [](const ::testing::TestParamInfo<BadInput>& testCase) { return testNameOf(testCase.param.what); });

}  // namespace
