#pragma once
// The bot that plays the whole game from the main menu, through the input pipeline as a person
// would: it accepts the privacy notice, presses play, picks the normal carpets, and in each grid
// starts the first open level it has not played yet; the level bot plays the level and presses
// next; back in the grid it picks the next one. When a grid has no open level left it goes back
// and takes the next mode (royal, special, then the first three endless carpets); with every mode
// played it goes back to the main menu and plays the carpet of the day. On the main menu it opens the daily-reward
// calendar once a run and claims the day when the claim is open; the third normal level it skips
// by watching the video the first time (while the entry after it is still locked), and plays it
// on later runs; when the special carpets are locked it unlocks them by video.
// Without a video to watch it answers the question no and the no-connection notice OK, and plays
// on. Once every mode is played it goes back to the main menu, opens the collection, shares the
// first card and comes back. Full-screen adverts are closed as soon as they can be. It only reads the scene and writes the
// pointer.
//
// Call feed() once per frame, before the engine samples input.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/bot.h"
#include "platform/engine.h"

namespace loom::autoplay {

class GameBot {
 public:
  explicit GameBot(eng::Engine& engine);
  void feed(eng::RawInput& raw);

  // True once every mode it can reach has no open level left to play (the endless carpets: the
  // first three) and the carpet of the day is played.
  bool finished() const { return finished_; }
  // Levels played to their end, in order (the skipped one is not).
  const std::vector<int>& played() const { return played_; }

 private:
  // The UI element to press next on the menu screen shown, or empty for none.
  std::string menuTarget();
  std::string gridTarget();
  std::string calendarTarget();
  std::string collectionTarget();
  // In a video offer (question, no connection, reward granted): the button to press, else empty.
  std::string offerTarget() const;
  std::string skipTarget();
  std::string unlockTarget();
  void press(const std::string& name, eng::RawInput& raw);
  void press(eng::SceneObject& button, eng::RawInput& raw);

  eng::Engine& engine_;
  std::unique_ptr<Bot> levelBot_;
  std::string scene_;
  std::size_t mode_ = 0;         // index into the modes, in the order the bot plays them
  std::set<std::string> tried_;  // level scenes started
  std::vector<int> played_;
  int playing_ = 0;              // level being played, 0 in the menus
  eng::Vec2 releaseAt_;
  bool releasePending_ = false;
  double quietUntil_ = 0;        // real time before which the bot presses nothing
  bool finished_ = false;
  int endlessStarted_ = 0;      // endless carpets started
  bool dailyStarted_ = false;   // the carpet of the day started
  bool calendarOpened_ = false;
  bool modesDone_ = false;         // every mode played: the collection is next
  bool cardShared_ = false;
  bool collectionSeen_ = false;
  bool skipLevel_ = false;       // the level started is to be skipped by video
  bool skipped_ = false;         // and the video has been watched
  int videoTries_ = 0;           // skip or unlock offers taken on the current screen
  bool answeredYes_ = false;     // yes was pressed on the video question that shows
};

}  // namespace loom::autoplay
