// The preference store on disk and the engine trace.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/harness.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// These tests run a PreferenceStore against a real JSON file in a directory made for the test, and
// judge it by the values it returns, the text on disk, the names left in the directory and the
// warnings in the log. A restart is played by opening another store on the same path, after the
// first is closed so that its lock is free. Where the tests advance frames, the engine does the
// saving by itself. The final test follows the engine's trace file instead.
class PrefsTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    // The process id and the test name keep test runs side by side out of each other's files; the
    // removal below clears what an earlier process with the same id may have left.
    dir = fs::temp_directory_path() / ("loom-prefs-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "prefs.json").string();
  }
  void TearDown() override {
    Harness::TearDown();
    fs::remove_all(dir);
  }
  std::vector<fs::path> filesInDir() {
    std::vector<fs::path> out;
    // Names come in no fixed order, so callers compare them as a set or search them.
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    return out;
  }
  void open(PreferenceStore& store) {
    std::string error;
    // A failed ASSERT leaves only this helper, not the test that called it. A damaged, unreadable
    // or locked file still counts as opened here; such trouble shows in the log and in saving().
    ASSERT_TRUE(store.open(path, error)) << error;
  }
  bool warned(const std::string& part) {
    for (auto& line : log().lines())
      if (line.level == LogLevel::Warning && line.text.find(part) != std::string::npos) return true;
    return false;
  }
  // A missing file gives an empty string, which the JSON parser answers with an exception.
  std::string fileText() {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  fs::path dir;
  std::string path;
};

TEST_F(PrefsTest, RoundTripAcrossARestartAndMissingKeysReadZero) {
  open(prefs());
  EXPECT_EQ(prefs().getInt("Level"), 0);
  EXPECT_EQ(prefs().getFloat("CameraSize"), 0.0f);
  prefs().setInt("Level", 7);
  prefs().setFloat("CameraSize", 9.2f);
  ASSERT_TRUE(prefs().save());
  prefs().close();

  PreferenceStore restarted(log(), engine().trace);
  open(restarted);
  EXPECT_EQ(restarted.getInt("Level"), 7);
  // The float has been through decimal text, so it is compared within a few units of its last
  // place.
  EXPECT_FLOAT_EQ(restarted.getFloat("CameraSize"), 9.2f);
  EXPECT_EQ(restarted.getInt("Nothing"), 0);
}

// A float that JSON cannot hold must not make the next start throw the whole file away.
TEST_F(PrefsTest, NonFiniteFloatIsLeftOutOfTheFileAndTheRestSurvives) {
  open(prefs());
  prefs().setInt("Level", 5);
  prefs().setFloat("CameraSize", std::numeric_limits<float>::quiet_NaN());
  prefs().setFloat("Far", std::numeric_limits<float>::infinity());
  ASSERT_TRUE(prefs().save());
  prefs().close();

  log().clear();
  PreferenceStore restarted(log(), engine().trace);
  open(restarted);
  EXPECT_EQ(restarted.getInt("Level"), 5);
  EXPECT_EQ(restarted.getFloat("CameraSize"), 0.0f);
  EXPECT_FALSE(restarted.has("Far"));
  // Leaving the key out matters: a null in its place would be read as a value that is not a number
  // and bring a warning.
  for (auto& line : log().lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideWithAWarningAndDefaultsApply) {
  // Nested too deep to be copied and written back by recursion.
  const std::string tooDeep = "{\"Level\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // A truncated object, valid JSON that is not an object, bytes that are not JSON, and well-formed
  // JSON that is only too deep.
  for (const std::string& damage : {std::string("{\"Level\": 3"), std::string("[1,2,3]"), std::string("\x01\x02garbage"), tooDeep}) {
    // The deep case is over 200,000 characters long, so the trace shows just its start.
    SCOPED_TRACE(damage.substr(0, 20));
    { std::ofstream(path) << damage; }
    log().clear();
    // The same store is opened in every round with no close between, so an open has to work on a
    // store already in use.
    open(prefs());
    EXPECT_EQ(prefs().getInt("Level"), 0);
    ASSERT_FALSE(log().lines().empty());
    EXPECT_EQ(log().lines().back().level, LogLevel::Warning);
    EXPECT_FALSE(fs::exists(path));
    bool keptAside = false;
    for (auto& f : filesInDir()) {
      // Files set aside in earlier rounds may still be here, so one with this round's exact bytes
      // is enough.
      if (f.string().find("prefs.json.damaged-") != 0) continue;
      std::ifstream in(dir / f);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      keptAside |= text == damage;
    }
    EXPECT_TRUE(keptAside);
  }
}

// A value of another type is one key's trouble, not the file's: the rest is kept, and the value
// goes back to the file as it stood.
TEST_F(PrefsTest, ValuesThatAreNotNumbersReadAsMissingWithOneWarningAndAreSavedBackUntouched) {
  for (const char* odd : {"true", "\"three\"", "null", "[]", "{}", "{\"a\": [1, \"x\", false]}"}) {
    SCOPED_TRACE(odd);
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // store opens it.
    std::ofstream(path) << "{\"Level\": 3, \"Level2\": " << odd << ", \"Music\": 1}";
    log().clear();
    open(prefs());
    EXPECT_EQ(prefs().getInt("Level2"), 0);
    EXPECT_EQ(prefs().getFloat("Level2"), 0.0f);
    EXPECT_EQ(prefs().getInt("Level"), 3);
    EXPECT_EQ(prefs().getInt("Music"), 1);
    // Level2 was read as an int and as a float, yet there is one line: for a value that is no
    // number the warning is per key, not per read or type.
    ASSERT_EQ(log().lines().size(), 1u);
    EXPECT_EQ(log().lines()[0].level, LogLevel::Warning);
    EXPECT_THAT(log().lines()[0].text, testing::HasSubstr("Level2"));
    EXPECT_THAT(filesInDir(), testing::UnorderedElementsAre("prefs.json", "prefs.json.lock")) << "nothing set aside";
    prefs().setInt("Stars", 2);
    ASSERT_TRUE(prefs().save());
    const auto saved = nlohmann::json::parse(fileText());
    // Parsed values are compared, so the store is free to choose its own spacing and key order.
    EXPECT_EQ(saved["Level2"], nlohmann::json::parse(odd));
    EXPECT_EQ(saved["Level"], 3);
    EXPECT_EQ(saved["Stars"], 2);
  }
}

constexpr uid_t kOtherUser = 65534;

// Root reads every file: the unreadable file is tried as another user.
class AsAnotherUser {
 public:
  AsAnotherUser() : root_(::geteuid() == 0) {
    if (root_) {
      EXPECT_EQ(::seteuid(kOtherUser), 0);
    }
  }
  ~AsAnotherUser() {
    if (root_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }

 private:
  // Kept from construction, because the effective id is no longer 0 when the destructor has to
  // decide.
  bool root_;
};

// A file that cannot be read is no evidence of damage: it stays, and nothing replaces it.
TEST_F(PrefsTest, AFileThatCannotBeReadIsLeftUntouchedAndNothingIsSaved) {
  const std::string text = "{\"Level\": 4}";
  std::ofstream(path) << text;
  // The other user's own file, which its owner may not read.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0);
  }
  fs::permissions(path, fs::perms::none);
  fs::permissions(dir, fs::perms::all);
  {
    AsAnotherUser other;
    log().clear();
    open(prefs());
    EXPECT_TRUE(warned("cannot be read"));
    EXPECT_FALSE(prefs().saving());
    prefs().setInt("Level", 1);
    std::string reason;
    EXPECT_FALSE(prefs().save(reason)) << "nothing of the run is kept, and the save says so";
    EXPECT_THAT(reason, testing::HasSubstr("cannot be read"));
    prefs().close();
  }
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fileText(), text);
  EXPECT_THAT(filesInDir(), testing::UnorderedElementsAre("prefs.json", "prefs.json.lock")) << "nothing set aside";
}

// The lock is made where it stands: a link there is not followed (creating it would make a file
// at the link's target), and a lock that cannot be made means no save can be trusted.
TEST_F(PrefsTest, ALockThatCannotBeMadeWithoutFollowingALinkFailsEverySave) {
  const fs::path elsewhere = dir / "elsewhere";
  using Make = std::function<void(const fs::path& lock)>;
  const std::pair<const char*, Make> cases[] = {
      {"a link to a missing file", [&](const fs::path& lock) { fs::create_symlink(elsewhere, lock); }},
      {"a folder", [](const fs::path& lock) { fs::create_directories(lock); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    // The first round leaves a link at the lock's path, so the second needs an empty directory to
    // put its folder there.
    fs::remove_all(dir);
    fs::create_directories(dir);
    make(dir / "prefs.json.lock");
    open(prefs());
    EXPECT_FALSE(prefs().saving());
    prefs().setInt("Level", 2);
    std::string reason;
    // Unlike a file in use or one that cannot be read, where save() reports success and writes
    // nothing, a lock that cannot be made is reported as a failure.
    EXPECT_FALSE(prefs().save(reason));
    EXPECT_THAT(reason, testing::HasSubstr("prefs.json.lock"));
    EXPECT_FALSE(fs::exists(elsewhere)) << "nothing made at the link's target";
    EXPECT_FALSE(fs::exists(path));
    prefs().close();
  }
}

// Every save replaces the file with a new one of this user's: a file of another user is read,
// and never replaced, set aside or made this user's, damaged or not.
TEST_F(PrefsTest, AFileOfAnotherUserIsReadAndNeverReplacedOrSetAside) {
  if (::geteuid() != 0) GTEST_SKIP() << "a file of another user is made as root";
  for (const std::string text : {"{\"Level\": 4}", "{\"Level\": "}) {
    SCOPED_TRACE(text);
    std::ofstream(path) << text;
    ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0);
    log().clear();
    open(prefs());
    EXPECT_TRUE(warned("belongs to another user"));
    prefs().setInt("Level", 1);
    std::string reason;
    EXPECT_FALSE(prefs().save(reason));
    EXPECT_THAT(reason, testing::HasSubstr("another user"));
    prefs().close();
    EXPECT_EQ(fileText(), text);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kOtherUser);
    EXPECT_THAT(filesInDir(), testing::UnorderedElementsAre("prefs.json")) << "nothing set aside, no lock made";
  }
}

// In a folder that everyone may write and only owners delete from (as /tmp), a link is followed
// only as the kernel follows one there: when the link is this user's or the folder owner's.
TEST_F(PrefsTest, ALinkInASharedFolderIsFollowedOnlyWhenTheKernelWouldFollowIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "links and folders of another user are made as root";
  struct Case {
    const char* what;
    uid_t linkOwner, folderOwner;
    bool followed;
  };
  const fs::path shared = dir / "shared", target = dir / "target.json", link = shared / "prefs.json";
  for (const Case& c : {Case{"another user's link", kOtherUser, 0, false},
                        Case{"the folder owner's link", kOtherUser, kOtherUser, true},
                        Case{"this user's link", 0, kOtherUser, true}}) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
    std::ofstream(target) << "{\"Level\": ";  // damaged: a followed link sets it aside
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
    PreferenceStore store(log(), engine().trace);
    std::string error;
    ASSERT_EQ(store.open(link.string(), error), c.followed) << error;
    if (c.followed) {
      store.setInt("Level", 2);
      ASSERT_TRUE(store.save());
      std::ifstream in(target);
      EXPECT_EQ(nlohmann::json::parse(in)["Level"], 2);
      continue;
    }
    EXPECT_THAT(error, testing::HasSubstr(link.string()));
    EXPECT_THAT(error, testing::HasSubstr("another user"));
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"Level\": ");
    EXPECT_THAT(filesInDir(), testing::UnorderedElementsAre("shared", "target.json")) << "nothing set aside, no lock";
  }
}

TEST_F(PrefsTest, InterruptedSaveLeavesTheOldFileWholeAndTheNextStartRemovesItsTemporary) {
  open(prefs());
  prefs().setInt("Level", 1);
  ASSERT_TRUE(prefs().save());
  prefs().setInt("Level", 2);
  struct Crash {};
  prefs().beforeRename = [] { throw Crash{}; };  // the process dies between write and rename
  EXPECT_THROW(prefs().save(), Crash);
  // Closing must not write the pending 2: the hook is still set and would throw again, and the
  // next store has to read 1.
  prefs().close();
  // Two names are expected anyway, prefs.json and its lock; a third is the temporary.
  EXPECT_GT(filesInDir().size(), 2u) << "the temporary file of the interrupted save is there";

  PreferenceStore after(log(), engine().trace);
  open(after);
  EXPECT_EQ(after.getInt("Level"), 1);
  EXPECT_TRUE(log().lines().empty() || log().lines().back().level != LogLevel::Warning);
  EXPECT_THAT(filesInDir(), testing::UnorderedElementsAre("prefs.json", "prefs.json.lock"));
}

// Only temporaries of this file's own naming go; a temporary of a game that is still running
// stays, because only the game holding the lock removes any.
TEST_F(PrefsTest, StaleTemporariesOfOurNamingAreRemovedByTheLockHolderOnly) {
  // The plain name, and the name with a dash and six characters, are the two forms the store takes
  // for its own.
  const std::vector<std::string> stale{"prefs.json.tmp", "prefs.json.tmp-Ab12Cd"};
  // A suffix of eight characters, another file's temporary, and a damaged copy that must be kept.
  const std::vector<std::string> others{"prefs.json.tmp-toolong1", "other.json.tmp-Ab12Cd", "prefs.json.damaged-1"};
  for (const auto& name : stale) std::ofstream(dir / name) << "{";
  for (const auto& name : others) std::ofstream(dir / name) << "{";
  open(prefs());
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const auto& name : others) EXPECT_TRUE(fs::exists(dir / name)) << name;

  // The first store still holds the lock, so the second has to leave this one alone although its
  // name matches.
  std::ofstream(dir / stale[1]) << "{";
  PreferenceStore second(log(), engine().trace);
  open(second);
  EXPECT_TRUE(fs::exists(dir / stale[1]));
}

TEST_F(PrefsTest, SecondGameOnTheSameFileWarnsAndSavesNothingUntilTheFirstHasGone) {
  open(prefs());
  prefs().setInt("Level", 5);
  ASSERT_TRUE(prefs().save());

  log().clear();
  PreferenceStore second(log(), engine().trace);
  open(second);
  EXPECT_TRUE(warned("in use"));
  EXPECT_FALSE(second.saving());
  EXPECT_EQ(second.getInt("Level"), 5) << "it still reads the progress";
  second.setInt("Level", 1);
  std::string reason;
  EXPECT_FALSE(second.save(reason)) << "the run's end reports that nothing was kept";
  EXPECT_THAT(reason, testing::HasSubstr("in use by another game"));
  prefs().setInt("Stars", 3);
  ASSERT_TRUE(prefs().save());
  EXPECT_EQ(nlohmann::json::parse(fileText()), (nlohmann::json{{"Level", 5}, {"Stars", 3}}));

  prefs().close();
  PreferenceStore third(log(), engine().trace);
  open(third);
  EXPECT_TRUE(third.saving());
}

// Keys the game does not write go back to the file as the JSON values they were read as.
TEST_F(PrefsTest, ValuesTheGameDoesNotWriteAreSavedBackExactly) {
  // Each number would change in a narrower type: 4294967296 wraps to 0 in 32 bits, 5e-324 becomes
  // 0 as a float, and 0.1 would come back from a float as 0.10000000149011612.
  const auto untouched = nlohmann::json::parse(
      R"({"Max64": 9223372036854775807, "Min64": -9223372036854775808, "MaxU64": 18446744073709551615,
          "Over32": 2147483648, "Wrap32": 4294967296, "Huge": 1e23, "PastFloat": 3.5e38, "Tiny": 5e-324,
          "Fraction": 0.1})");
  std::ofstream(path) << untouched.dump();
  open(prefs());
  prefs().setInt("Level", 4);
  ASSERT_TRUE(prefs().save());

  const auto saved = nlohmann::json::parse(fileText());
  EXPECT_EQ(saved["Level"], 4);
  for (const auto& [key, value] : untouched.items()) {
    ASSERT_TRUE(saved.contains(key)) << key;
    // The text is compared because the library's equality treats 1 and 1.0 as the same and would
    // miss an integer turned into a float.
    EXPECT_EQ(saved[key].dump(), value.dump()) << key;
  }
}

// One JSON number and what each read should give. A read that does not fit gives 0, which a stored
// 0 would give too, so the flags say whether a warning is due.
struct FitCase {
  const char* json;
  int asInt;
  float asFloat;
  bool intFits, floatFits;
};

TEST_F(PrefsTest, ReadsThatDoNotFitTheAskedTypeAreMissingWithOneWarning) {
  // The fraction is dropped before the range is checked: -2147483648.9 becomes -2147483648 and
  // fits, while 2147483648 is one too many for an int but fine as a float. 3.5e38 is past the
  // largest float, about 3.4e38. The lowest int is written as a subtraction because 2147483648 is
  // no int literal.
  const FitCase cases[] = {
      {"2147483647", 2147483647, 2147483647.0f, true, true},
      {"-2147483648", -2147483647 - 1, -2147483648.0f, true, true},
      {"2147483648", 0, 2147483648.0f, false, true},
      {"9223372036854775807", 0, 9223372036854775807.0f, false, true},
      {"18446744073709551615", 0, 18446744073709551615.0f, false, true},
      {"1e10", 0, 1e10f, false, true},
      {"3e9", 0, 3e9f, false, true},
      {"-1e10", 0, -1e10f, false, true},
      {"-2147483648.9", -2147483647 - 1, -2147483648.9f, true, true},
      {"2.9", 2, 2.9f, true, true},
      {"3.5e38", 0, 0, false, false},
      {"-1e300", 0, 0, false, false},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.json);
    std::ofstream(path) << "{\"Key\": " << c.json << "}";
    open(prefs());
    log().clear();
    EXPECT_EQ(prefs().getInt("Key"), c.asInt);
    EXPECT_EQ(prefs().getInt("Key"), c.asInt);
    EXPECT_EQ(log().lines().size(), c.intFits ? 0u : 1u) << "one warning, not one per read";
    log().clear();
    EXPECT_EQ(prefs().getFloat("Key"), c.asFloat);
    // The int read does not use up the float's warning: 3.5e38 fits neither type and has to be
    // reported once for each.
    EXPECT_EQ(warned("Key"), !c.floatFits);
  }
}

TEST_F(PrefsTest, CountersHoldAtTheLimitsOfInt) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  prefs().setInt("Up", kMax - 1);
  prefs().addInt("Up", 1);
  // The first addition reaches the maximum exactly; this one would overflow, which is undefined
  // for a signed int, so the counter has to stop instead of adding.
  prefs().addInt("Up", 1);
  EXPECT_EQ(prefs().getInt("Up"), kMax);
  prefs().setInt("Down", kMin);
  prefs().addInt("Down", -1);
  EXPECT_EQ(prefs().getInt("Down"), kMin);
  // A missing key counts from 0.
  prefs().addInt("New", 100);
  EXPECT_EQ(prefs().getInt("New"), 100);
}

// Progress is written at the end of the frame that changed it, at most once a second.
TEST_F(PrefsTest, FramesThatChangeAKeySaveAtMostOnceASecond) {
  open(prefs());
  step(3);
  EXPECT_FALSE(fs::exists(path)) << "nothing changed, nothing written";
  prefs().setInt("Level", 1);
  // No save has happened yet, so the first change does not have to wait.
  step();
  EXPECT_EQ(nlohmann::json::parse(fileText())["Level"], 1);
  prefs().setInt("Level", 2);
  step();
  EXPECT_EQ(nlohmann::json::parse(fileText())["Level"], 1) << "saved less than a second ago";
  // The change to 2 is not repeated; the store has to remember it until the second is over.
  runSeconds(1.0);
  EXPECT_EQ(nlohmann::json::parse(fileText())["Level"], 2);
}

// A save that fails is tried again at the next chance; its warning comes once for each reason,
// and again only after ten seconds of failing (a full disk would otherwise fill the log).
TEST_F(PrefsTest, FailedSavesWarnOncePerReasonAndEveryTenSecondsAndTheNextSaveTriesAgain) {
  open(prefs());
  fs::remove_all(dir);
  // With a plain file in the folder's place, every path below it fails, and always for the same
  // reason.
  std::ofstream(dir) << "a file where the folder was";
  log().clear();
  auto warnings = [&] {
    int n = 0;
    // Only warnings that name the preference file count, one for each line.
    for (auto& line : log().lines()) n += line.level == LogLevel::Warning && line.text.find(path) != std::string::npos;
    return n;
  };
  prefs().setInt("Level", 3);
  EXPECT_FALSE(prefs().save());
  EXPECT_FALSE(prefs().save());
  EXPECT_EQ(warnings(), 1);
  // Half a second short of the interval, then one second more: the reminder falls inside the
  // second run, clear of rounding in the frame times.
  runSeconds(PreferenceStore::kFailureWarningInterval - 0.5);
  EXPECT_EQ(warnings(), 1) << "the frames' saves keep failing for the same reason";
  runSeconds(1.0);
  EXPECT_EQ(warnings(), 2) << "a reminder after ten seconds";

  fs::remove(dir);  // another reason: the folder is gone
  // The reminder was given less than a second ago, yet a new reason is reported at once.
  EXPECT_FALSE(prefs().save());
  EXPECT_EQ(warnings(), 3);
  EXPECT_THAT(log().lines().back().text, testing::HasSubstr(std::strerror(ENOENT)));

  fs::create_directories(dir);
  // Just over the one-second wait. No key is set again, so the value can come only from the change
  // the failed saves left pending.
  runSeconds(1.1);
  EXPECT_EQ(nlohmann::json::parse(fileText())["Level"], 3) << "the change is still owed and saved";
}

TEST_F(PrefsTest, TraceRecordsEngineEventsAsJsonLines) {
  const std::string tracePath = (dir / "trace.jsonl").string();
  // Opened before the scene is loaded, or the load and scene events would be missed.
  ASSERT_TRUE(engine().trace.open(tracePath));
  SceneRegistry::add("TraceScene", [](Engine& e) { e.create("Thing"); });
  load("TraceScene");
  SceneObject& thing = *find("Thing");
  engine().tweens.moveLocal(thing, {1, 0, 0}, 0.05f).ease(Ease::Linear);
  prefs().setInt("Level", 4);
  thing.setActive(false);
  log().info("hello");
  step(6);

  // The trace is still open for writing, so its lines must have reached the file by the end of the
  // frames.
  std::ifstream in(tracePath);
  std::vector<nlohmann::json> lines;
  // A line cut short would make the parser throw and fail the test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // Finds an event by name that has at least the given fields; further fields are allowed, but t,
  // rt and frame are required on the matching line.
  auto has = [&](const std::string& ev, const nlohmann::json& fields) {
    for (auto& l : lines) {
      if (l["ev"] != ev) continue;
      bool all = l.contains("t") && l.contains("rt") && l.contains("frame");
      for (auto& [k, v] : fields.items()) all = all && l.contains(k) && l[k] == v;
      if (all) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("load", {{"name", "TraceScene"}}));
  EXPECT_TRUE(has("scene", {{"name", "TraceScene"}}));
  EXPECT_TRUE(has("tween", {{"object", "Thing"}, {"kind", "move"}, {"ease", "Linear"}}));
  EXPECT_TRUE(has("pref", {{"key", "Level"}, {"value", 4}}));
  EXPECT_TRUE(has("active", {{"object", "Thing"}, {"value", false}}));
  EXPECT_TRUE(has("log", {{"level", "info"}, {"text", "hello"}}));
}

// The device tells whether each frame changed its picture: the first frame after changing ones
// that leaves it as it was is a "still" line; the frames that go on leaving it add none.
TEST_F(PrefsTest, TraceMarksTheFrameThatLeavesThePictureAtRest) {
  const std::string tracePath = (dir / "trace.jsonl").string();
  ASSERT_TRUE(engine().trace.open(tracePath));
  engine().drawEnabled = true;
  const long before = engine().clock.frame();
  for (bool changes : {false, true, true, false, false, true, false}) {
    backend_.changesPicture = changes;
    step();
  }

  std::ifstream in(tracePath);
  std::vector<long> still;
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json l = nlohmann::json::parse(line);
    if (l["ev"] == "still") still.push_back(l["frame"].get<long>());
  }
  EXPECT_EQ(still, (std::vector<long>{before + 4, before + 7}));
}

}  // namespace
