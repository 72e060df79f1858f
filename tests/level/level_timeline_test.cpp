// The stage chain of every level against its timeline, written out by hand level by level: the
// exits in order, every slide (target, time, easing), the bar marks,
// the stage markers and threads when each tool becomes draggable, the sound objects, the
// completion jingle, the loop channels and the keys.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "any_level_scene.h"
#include "core/game_session.h"
#include "core/SoundManager.h"
#include "frontend/LoadingMenu.h"
#include "level/LevelController.h"
#include "level/level_dispatch.h"
#include "scenes/scenes.h"
#include "tools/AttacherObjects.h"
#include "tools/DragObjects.h"

namespace leveltest {
namespace {

using loom::GameManager;
using Op = loom::Operation;

// One move tween as the trace records it. Only the x of the target is kept, so a wrong height
// would not show here.
struct Slide {
  std::string object;
  float x;
  float seconds;
  std::string ease;
  // Positions and times have passed through float and JSON text, so they match within a small
  // tolerance; the object and the easing name must match exactly.
  bool operator==(const Slide& o) const {
    return object == o.object && std::abs(x - o.x) < 1e-3f && std::abs(seconds - o.seconds) < 1e-4f && ease == o.ease;
  }
};
std::ostream& operator<<(std::ostream& os, const Slide& s) {
  return os << s.object << "->" << s.x << " in " << s.seconds << " " << s.ease;
}

// GameManager's markers, the live threads and the attacher's Stop when a stage's tool has just
// become draggable (the last entry: when the next button shows).
struct Markers {
  // Thread is counted rather than flagged, because the soap-machine levels end with two of them
  // alive.
  int lineDraw, threads;
  bool stop;
  bool operator==(const Markers&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Markers& m) {
  return os << "{LineDraw " << m.lineDraw << ", threads " << m.threads << ", Stop " << m.stop << "}";
}

// What one level must do, filled in by the chain functions below and compared with the trace and
// the live game by the test. Members a chain does not set keep the defaults given here.
struct Expect {
  int level;
  std::vector<Op> exits;
  // In the order the tweens are made, which is also their order in the trace. An extra, missing or
  // swapped slide fails the comparison.
  std::vector<Slide> slides;
  std::vector<float> bars;
  // One entry for each exit except VacumeCome, plus a last one at the next button: five exits give
  // six entries in the vacuum chain, but five in the dustbin chain.
  std::vector<Markers> markers;
  std::vector<std::string> sounds;  // "+Name" on, "-Name" off
  bool jingle = true;
  // The stored keys whose names begin with "Level", right after the scene has loaded and again
  // after the next button's routine.
  std::map<std::string, int> keysAtStart, keysAtEnd;
  std::string grid;
  // The opening, counted from the first slide of `opener`: when `firstTool` becomes draggable
  // and when `firstSound` goes on (no sound: -1).
  std::string opener, firstTool, firstSound;
  double draggableAfter = 0.4, soundAfter = 0;
  // From the wiper's exit slide to the blower's entry: the blower waits until the wiper has left
  // (no blower: -1).
  double blowerAfterWiperExit = -1;
};

// The x values a tool leaves to. Most exits go to kOff; level 5's spray and wiper and level 9's
// blower stop at kShort.
constexpr float kOff = 23.6f, kShort = 13.6f;
const std::string kIn = "OutElastic", kOut = "Linear", kDefault = "OutQuad";

// GoogleTest finds this by argument lookup and prints the parameter as "level 7" instead of
// dumping its bytes.
void PrintTo(const Expect& e, std::ostream* os) { *os << "level " << e.level; }

// Both keys hold the level number: normalKeys(7) gives Level = 7 and Level7 = 7.
std::map<std::string, int> normalKeys(int n) { return {{"Level", n}, {"Level" + std::to_string(n), n}}; }

// Vacuum chain (1, 13, 16, 19), T = 0.5; level 1 gives the spray a thread.
Expect vacuum(int n, bool sprayThread) {
  // The braces fill the first two members, level and exits; the rest are assigned one by one.
  Expect e{n, {Op::VacumeOut, Op::BrushOut, Op::SaprayOut, Op::WiperOut, Op::BlurOut}};
  e.slides = {{"VacumeMachine", 3.6f, 0.5f, kDefault}, {"VacumeMachine", kOff, 0.5f, kOut}, {"Brush", 2.6f, 1.5f, kIn},
              {"Brush", kOff, 0.5f, kOut},           {"Watersapray", 2.6f, 0.5f, kIn},   {"Watersapray", kOff, 0.5f, kOut},
              {"Wiper", 2.6f, 0.5f, kIn},            {"Wiper", kOff, 0.5f, kOut},        {"AirBlur", 2.6f, 0.5f, kIn},
              {"AirBlur", kOff, 0.5f, kOut}};
  e.bars = {0.2f, 0.35f, 0.5f, 0.8f, 1.0f};
  // The third entry is the spray stage, the only one that differs within this chain: {3, 1, true}
  // for level 1 and {3, 0, false} for the others. The last two are equal because the blower's
  // thread outlives the level.
  e.markers = {{0, 1, true}, {3, 0, false}, {3, sprayThread ? 1 : 0, sprayThread}, {3, 0, false},
               {3, 1, true}, {3, 1, true}};
  e.sounds = {"+VacumeSound", "-VacumeSound", "+BrushSound", "-BrushSound", "+ShowerSound", "-ShowerSound",
              "+WiperSound",  "-WiperSound",  "+AirBlurSound", "-AirBlurSound"};
  // Level 1 stores nothing at its start and both keys by its end. Levels 13, 16 and 19 store just
  // "Level" at the start and never add a key of their own, such as "Level13".
  e.keysAtStart = n == 1 ? std::map<std::string, int>{} : std::map<std::string, int>{{"Level", n}};
  e.keysAtEnd = n == 1 ? normalKeys(1) : e.keysAtStart;
  e.grid = n == 1 ? "SelectionMode2" : "SelectionMode3";
  e.opener = "VacumeMachine", e.firstTool = "VacumeMoveObj", e.firstSound = "VacumeSound";
  e.blowerAfterWiperExit = 0.5;
  return e;
}

// Soap chain (2, 3, 7, 8, 9, 11, 14, 17): the soap table's brush start point and soap-tool point.
Expect soap(int n, float T, float brushStart, double draggableAfter, double brushSoundAfter, float soapPoint,
            bool sprayThread, const char* soapSound, int lineDraw, float blowerExit = kOff) {
  // The brush comes first here, and the soap tool is the object named VacumeMachine, which is why
  // VacumeOut is the second exit.
  Expect e{n, {Op::BrushOut, Op::VacumeOut, Op::SaprayOut, Op::WiperOut, Op::BlurOut}};
  const float wiperOut = n == 3 ? 0.5f : T;
  e.slides = {{"Brush", brushStart, T, kDefault},    {"Brush", kOff, T, kOut},         {"VacumeMachine", soapPoint, T, kIn},
              {"VacumeMachine", kOff, T, kOut},      {"Watersapray", 2.6f, T, kIn},    {"Watersapray", kOff, T, kOut},
              {"Wiper", 2.6f, T, kIn},               {"Wiper", kOff, wiperOut, kOut},  {"AirBlur", 2.6f, T, kIn},
              {"AirBlur", blowerExit, T, kOut}};
  e.bars = {0.2f, 0.35f, 0.5f, 0.8f, 1.0f};
  // The level's own LineDraw value holds through the first two stages and becomes 3 from the spray
  // on: level 3 reads 2, 2, 3, 3, 3, 3.
  e.markers = {{lineDraw, 0, false},
               {lineDraw, 1, true},
               {3, sprayThread ? 1 : 0, sprayThread},
               {3, 0, false},
               {3, 1, true},
               {3, 1, true}};
  // The copy into a string is needed for "+" + s below, since two character pointers cannot be
  // added. Level 7 passes "VacumeSound" here, the others "SoapSound".
  const std::string s = soapSound;
  e.sounds = {"+BrushSound", "-BrushSound",  "+" + s,       "-" + s,       "+ShowerSound",
              "-ShowerSound", "+WiperSound", "-WiperSound", "+AirBlurSound", "-AirBlurSound"};
  e.jingle = n != 3;
  // From level 11 on, "Level" is stored at the start and nothing is added. Below that, the start
  // stores nothing and the end stores both keys: level 8 ends with Level = 8 and Level8 = 8.
  if (n >= 11) e.keysAtStart = {{"Level", n}};
  e.keysAtEnd = n >= 11 ? e.keysAtStart : normalKeys(n);
  e.grid = n >= 11 ? "SelectionMode3" : "SelectionMode2";
  e.opener = "Brush", e.firstTool = "Brush", e.firstSound = "BrushSound";
  e.draggableAfter = draggableAfter, e.soundAfter = brushSoundAfter;
  // The blower sets off when the wiper's exit slide ends, so the gap equals that slide's time: 1.0
  // s in level 2, 0.5 s in level 7.
  e.blowerAfterWiperExit = wiperOut;
  return e;
}

// Soap-machine chain (4, 5, 6, 10), T = 0.5.
Expect soapMachine(int n, double vacuumSoundAfter, float sprayRest, float sprayExit, float wiperRest, float wiperExit,
                   float blowerRest) {
  // Six exits, one more than the other chains, because the soap machine has a stage of its own
  // between brush and spray.
  Expect e{n, {Op::VacumeOut, Op::BrushOut, Op::SoapMachioneWorkOut, Op::SaprayOut, Op::WiperOut, Op::BlurOut}};
  e.slides = {{"VacumeMachine", 3.6f, 0.5f, kDefault}, {"VacumeMachine", kOff, 0.5f, kOut}, {"Brush", 2.6f, 1.5f, kIn},
              {"Brush", kOff, 0.5f, kOut},           {"SoapMachine", 2.6f, 0.5f, kIn},   {"SoapMachine", kOff, 0.5f, kOut},
              {"Watersapray", sprayRest, 0.5f, kIn}, {"Watersapray", sprayExit, 0.5f, kOut},
              {"Wiper", wiperRest, 0.5f, kIn},       {"Wiper", wiperExit, 0.5f, kOut},   {"AirBlur", blowerRest, 0.5f, kIn},
              {"AirBlur", kOff, 0.5f, kOut}};
  // 0.35 stands twice because every fill tween counts, even one towards a mark that was already
  // set.
  e.bars = {0.2f, 0.35f, 0.35f, 0.5f, 0.8f, 1.0f};
  // The thread count drops to 0 for the brush, is 1 from the soap machine through the wiper, and
  // reaches 2 with the blower.
  e.markers = {{0, 1, true}, {1, 0, false}, {1, 1, true}, {5, 1, true},
               {5, 1, true}, {5, 2, true},  {5, 2, true}};
  e.sounds = {"+VacumeSound", "-VacumeSound", "+BrushSound", "-BrushSound", "+SoapSound",   "-SoapSound",
              "+ShowerSound", "-ShowerSound", "+WiperSound", "-WiperSound", "+AirBlurSound", "-AirBlurSound"};
  e.jingle = n != 4;
  e.keysAtEnd = normalKeys(n);
  e.grid = "SelectionMode2";
  e.opener = "VacumeMachine", e.firstTool = "VacumeMoveObj", e.firstSound = "VacumeSound";
  e.soundAfter = vacuumSoundAfter;
  e.blowerAfterWiperExit = 0.5;
  return e;
}

// Scrap chain (12, 15, 18): the picker vanishes at its exit, no tool has a thread.
Expect scrap(int n) {
  Expect e{n, {Op::VacumeOut, Op::BrushOut, Op::SaprayOut, Op::WiperOut, Op::BlurOut}};
  // The picker has an entry slide but no exit slide, so there are nine slides where the vacuum
  // chain has ten.
  e.slides = {{"Scrap", 3.6f, 0.5f, kDefault},      {"Brush", 2.6f, 1.5f, kIn},       {"Brush", kOff, 0.5f, kOut},
              {"Watersapray", 2.6f, 0.5f, kIn},     {"Watersapray", kOff, 0.5f, kOut}, {"Wiper", 2.6f, 0.5f, kIn},
              {"Wiper", kOff, 0.5f, kOut},          {"AirBlur", 2.6f, 0.5f, kIn},     {"AirBlur", kOff, 0.5f, kOut}};
  e.bars = {0.2f, 0.35f, 0.5f, 0.8f, 1.0f};
  e.markers = {{0, 0, false}, {3, 0, false}, {3, 0, false}, {3, 0, false}, {3, 0, false}, {3, 0, false}};
  e.sounds = {"+BrushSound", "-BrushSound", "+ShowerSound", "-ShowerSound", "+WiperSound",
              "-WiperSound", "+AirBlurSound", "-AirBlurSound"};
  e.keysAtStart = e.keysAtEnd = {{"Level", n}};
  e.grid = "SelectionMode3";
  // The picker is both the object that slides in and the one that is dragged. With soundAfter at
  // -1 the check of the opening sound is skipped.
  e.opener = "Scrap", e.firstTool = "Scrap", e.soundAfter = -1;
  e.blowerAfterWiperExit = 0.5;
  return e;
}

// Dustbin chain (20-24): the bin leaves to 53.6, the bar skips 0.8, there is no blower.
Expect dustbin(int n, double vacuumSoundAfter) {
  // VacumeCome is the bin's exit: it sends the bin away and brings the vacuum in, so the vacuum's
  // stage starts only after it.
  Expect e{n, {Op::VacumeCome, Op::VacumeOut, Op::BrushOut, Op::SaprayOut, Op::WiperOut}};
  e.slides = {{"dUSTBIN", 3.6f, 0.5f, kDefault},      {"dUSTBIN", 53.6f, 0.5f, kDefault}, {"VacumeMachine", 3.6f, 0.5f, kDefault},
              {"VacumeMachine", kOff, 0.5f, kOut},    {"Brush", 2.6f, 1.5f, kIn},         {"Brush", kOff, 0.5f, kOut},
              {"Watersapray", 2.6f, 0.5f, kIn},       {"Watersapray", kOff, 0.5f, kOut},  {"Wiper", 2.6f, 0.5f, kIn},
              {"Wiper", kOff, 0.5f, kOut}};
  // Four marks for five exits, as the wiper's exit goes straight from 0.5 to 1.0.
  e.bars = {0.2f, 0.35f, 0.5f, 1.0f};
  e.markers = {{0, 1, true}, {3, 0, false}, {3, 0, false}, {3, 0, false}, {3, 0, false}};
  e.sounds = {"+VacumeSound", "-VacumeSound", "+BrushSound", "-BrushSound",
              "+ShowerSound", "-ShowerSound", "+WiperSound", "-WiperSound"};
  e.keysAtStart = e.keysAtEnd = normalKeys(n);
  e.grid = "SelectionMode4";
  // The opening times are counted from the vacuum's first slide, not from the bin's, so the wait
  // for the bin does not enter into them.
  e.opener = "VacumeMachine", e.firstTool = "VacumeMoveObj", e.firstSound = "VacumeSound";
  e.soundAfter = vacuumSoundAfter;
  return e;
}

// One row for each of the levels 1 to 24, with the values in which levels of the same chain
// differ. In level 2, for example, the brush takes 1.0 s to arrive, its sound comes on at 1.0 s
// and it can be dragged at 1.4 s.
std::vector<Expect> allLevels() {
  return {vacuum(1, true),
          soap(2, 1.0f, 2.6f, 1.4, 1.0, 3.6f, true, "SoapSound", 1),
          soap(3, 0.5f, 3.6f, 0.9, 0.9, 2.6f, true, "SoapSound", 2),
          soapMachine(4, 0.4, 2.6f, kOff, 2.6f, kOff, 2.6f),
          soapMachine(5, 0.4, 2.6f, kShort, 3.6f, kShort, 3.6f),
          soapMachine(6, 0.4, 3.6f, kOff, 2.6f, kOff, 2.6f),
          soap(7, 0.5f, 2.6f, 0.4, 0.5, 2.6f, true, "VacumeSound", 1),
          soap(8, 0.5f, 2.6f, 0.4, 0.0, 2.6f, true, "SoapSound", 1),
          soap(9, 0.5f, 2.6f, 0.4, 0.0, 2.6f, true, "SoapSound", 1, kShort),
          soapMachine(10, 0.0, 2.6f, kOff, 2.6f, kOff, 2.6f),
          soap(11, 1.0f, 2.6f, 1.4, 1.0, 3.6f, false, "SoapSound", 1),
          scrap(12),
          vacuum(13, false),
          soap(14, 1.0f, 2.6f, 1.4, 1.0, 3.6f, false, "SoapSound", 1),
          scrap(15),
          vacuum(16, false),
          soap(17, 1.0f, 2.6f, 1.4, 1.0, 3.6f, false, "SoapSound", 1),
          scrap(18),
          vacuum(19, false),
          dustbin(20, 0.5),
          dustbin(21, 0.4),
          dustbin(22, 0.4),
          dustbin(23, 0.0),
          dustbin(24, 0.4)};
}

// The object whose drag behaviour marks each exit's stage as running.
std::string stageTool(int level, Op exit) {
  // The dragged object is not always the one that slides: the vacuum moves as VacumeMachine but is
  // dragged by VacumeMoveObj, and the soap machine by SoapMoveObj. The level matters only for the
  // scrap chain, whose VacumeOut belongs to the picker.
  switch (exit) {
    case Op::VacumeOut: return level == 12 || level == 15 || level == 18 ? "Scrap" : "VacumeMoveObj";
    case Op::BrushOut: return "Brush";
    case Op::SoapMachioneWorkOut: return "SoapMoveObj";
    case Op::SaprayOut: return "Watersapray";
    case Op::WiperOut: return "Wiper";
    case Op::BlurOut: return "AirBlur";
    case Op::VacumeCome: return "dUSTBIN";
    case Op::Start:
    case Op::Waiting:
    case Op::Waiting1: break;  // not exits
  }
  return {};
}

class LevelTimelines : public Harness, public ::testing::WithParamInterface<Expect> {
 protected:
  void SetUp() override {
    Harness::SetUp();
    registerAnyLevelScenes();
    loom::registerLoadingScene();
    RecordingAds::install(engine());
    // The process id keeps test processes that run side by side from writing to the same trace.
    tracePath = std::filesystem::temp_directory_path() / ("level_timeline_" + std::to_string(::getpid()) + ".jsonl");
  }
  // The engine writes the trace, so the file is deleted only after the harness has been taken
  // down.
  void TearDown() override {
    Harness::TearDown();
    std::filesystem::remove(tracePath);
  }

  // Having the drag component is not enough: while its mainCheck is set, the tool does not count
  // as draggable.
  bool draggable(const std::string& name) {
    eng::SceneObject* o = find(name);
    auto* drag = o ? o->get<loom::DragObjects>() : nullptr;
    return drag && !drag->mainCheck;
  }
  // The engine's list can still hold objects that are no longer alive, so the name alone would
  // count too many.
  int liveThreads() {
    int n = 0;
    for (auto& o : engine().objects()) n += o->alive() && o->name == "Thread(Clone)";
    return n;
  }
  Markers markers() {
    const GameManager& g = loom::game(engine()).manager;
    return {g.LineDraw, liveThreads(), loom::AttacherObjects::instance(engine())->Stop};
  }
  // True only if both channels play. A false result therefore shows that at least one has stopped,
  // not that both have.
  bool loopsPlaying() {
    loom::SoundManager& s = *loom::SoundManager::instance(engine());
    return s.loopSource->isPlaying() && s.OtherloopSource->isPlaying();
  }

  std::filesystem::path tracePath;

  // rfind with position 0 matches only at the beginning of the key, so other stored values, such
  // as the rate prompt's counter, are left out.
  std::map<std::string, int> levelKeys() {
    std::map<std::string, int> keys;
    for (const auto& [key, value] : prefs().values())
      if (key.rfind("Level", 0) == 0) keys[key] = prefs().getInt(key);
    return keys;
  }
};

// Works in two halves: first it plays the level through to the next button while the engine writes
// its trace, then it reads the trace back and compares it with the row. Markers, keys and loop
// channels are read live, because they are states at a given moment.
TEST_P(LevelTimelines, RunsItsChainAsTheLevelTablesGiveIt) {
  {
    const Expect& want = GetParam();
    const int n = want.level;
    // Stale markers and keys of another level: each level must write its own.
    GameManager& game = loom::game(engine()).manager;
    // Neither 9 nor 99 is an expected value for any level, so a marker the level fails to write
    // stands out.
    game.LineDraw = 9, game.CarpetsSelection = 99;
    // Opened before the load, so that the opening slide and sound are in the trace too.
    ASSERT_TRUE(engine().trace.open(tracePath.string()));
    load(anyLevelScene(n));
    loom::SoundManager::instance(engine())->loopSource->play();
    loom::SoundManager::instance(engine())->OtherloopSource->play();
    EXPECT_EQ(levelKeys(), want.keysAtStart);
    EXPECT_EQ(game.CarpetsSelection, n);

    std::vector<Markers> seen;
    for (Op exit : want.exits) {
      // The bin's stage is passed by a fixed wait instead of the draggable check, and it adds no
      // entry to the markers.
      if (exit == Op::VacumeCome) {
        runSeconds(2);  // the bin has arrived
      } else {
        const std::string tool = stageTool(n, exit);
        ASSERT_TRUE(runUntil([&] { return draggable(tool); }, 6)) << tool;
        // Taken before the second of work below, so that the markers are those of the moment the
        // tool became draggable.
        seen.push_back(markers());
        runSeconds(1.0);  // a person's work takes longer than any tool's arrival
      }
      loom::callLevelOperation(engine(), n, exit);
    }
    ASSERT_TRUE(runUntil([&] { return find("NextBtn")->activeSelf(); }, 4));
    seen.push_back(markers());
    runSeconds(4.5);  // the last bar fill and its stars
    EXPECT_EQ(loopsPlaying(), n != 1) << "only level 1 empties the loop channels";
    // Emptied first, so that the grid name checked below can only come from NextFunction.
    loom::game(engine())._nameOfscene.clear();
    loom::levelController(engine(), n)->NextFunction();
    // Long enough for the wait of about half a second between the press and the writing of the
    // keys and the grid name.
    runSeconds(0.6);

    EXPECT_EQ(levelKeys(), want.keysAtEnd);
    EXPECT_EQ(loom::game(engine())._nameOfscene, want.grid);

    std::vector<Slide> slides;
    std::vector<float> bars;
    std::vector<std::string> sounds;
    bool jingle = false, started = false;
    double openerAt = -1, draggableAt = -1, soundAt = -1, wiperExitAt = -1, blowerEntryAt = -1;
    int wiperSlides = 0;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) {
      const auto e = nlohmann::json::parse(line);
      // Records before the first operation belong to the building of the scene. The operation's
      // own record already counts.
      if (e["ev"] == "operation") started = true;
      // Stops at the loading screen, so that nothing it does is taken for part of the level.
      if (e["ev"] == "scene" && e["name"] == "LoadingMenu") break;
      if (!started) continue;
      // Records without an object give an empty name here instead of throwing.
      const std::string object = e.value("object", "");
      const double t = e["t"].get<double>();
      // The test for a negative time keeps the first match only; the opener slides again when it
      // leaves.
      if (e["ev"] == "tween" && e["kind"] == "move" && object == want.opener && openerAt < 0) openerAt = t;
      if (e["ev"] == "add" && e["component"] == "DragObjects" && object == want.firstTool && draggableAt < 0) draggableAt = t;
      if (e["ev"] == "active" && object == want.firstSound && e["value"].get<bool>() && soundAt < 0) soundAt = t;
      // The count goes up last in the condition, so only the wiper's moves are counted: the first
      // is its entry, the second its exit.
      if (e["ev"] == "tween" && e["kind"] == "move" && object == "Wiper" && ++wiperSlides == 2) wiperExitAt = t;
      if (e["ev"] == "tween" && e["kind"] == "move" && object == "AirBlur" && blowerEntryAt < 0) blowerEntryAt = t;
      if (e["ev"] == "tween" && e["kind"] == "move")
        slides.push_back({object, e["to"][0].get<float>(), e["duration"].get<float>(), e["ease"].get<std::string>()});
      if (e["ev"] == "tween" && e["kind"] == "fill") bars.push_back(e["to"].get<float>());
      // The length test leaves out an object named just "Sound".
      if (e["ev"] == "active" && object.size() > 5 && object.ends_with("Sound"))
        sounds.push_back((e["value"].get<bool>() ? "+" : "-") + object);
      if (e["ev"] == "sound" && e["clip"] == "jingle") jingle = true;
    }
    EXPECT_EQ(slides, want.slides);
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(bars.size(), want.bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_NEAR(bars[i], want.bars[i], 1e-6f) << "bar " << i;
    EXPECT_EQ(seen, want.markers);
    EXPECT_EQ(sounds, want.sounds);
    EXPECT_EQ(jingle, want.jingle);
    // The first frame of a tween moves the tool: the slide started one frame before it shows.
    EXPECT_NEAR(draggableAt - openerAt, want.draggableAfter, kDt * 1.01);
    // A sound that never came on leaves soundAt at -1, which makes the difference negative and
    // fails the check.
    if (want.soundAfter >= 0) {
      EXPECT_NEAR(soundAt - openerAt, want.soundAfter, kDt * 1.01) << want.firstSound;
    }
    // Skipped for the dustbin chain, which has no blower and keeps the default of -1.
    if (want.blowerAfterWiperExit >= 0) {
      EXPECT_NEAR(blowerEntryAt - wiperExitAt, want.blowerAfterWiperExit, kDt * 1.01) << "the blower's entry after the wiper's exit";
    }
  }
}

// Names each case after its level, so level 7 runs as "Level7"; the default would be its position
// in the list, which starts at 0.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelTimelines, ::testing::ValuesIn(allLevels()),
                         [](const ::testing::TestParamInfo<Expect>& test) { return "Level" + std::to_string(test.param.level); });

}  // namespace
}  // namespace leveltest
