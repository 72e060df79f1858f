#include "autoplay/game_bot.h"

#include "autoplay/adverts.h"
#include "core/scene_names.h"
#include "core/level_roster.h"
#include "platform/packages/reward_calendar.h"

namespace loom::autoplay {

namespace {

// Seconds the bot waits after each press and after each new screen: the screens answer a
// press after half a second, so one press is never repeated by mistake.
constexpr double kAfterPress = 0.8;
constexpr double kAfterNewScreen = 0.3;

// The normal level skipped by video the first time it is played (while the entry after it is
// still locked), and how often a screen's video offer is tried: without fill every try ends on
// the no-connection notice.
constexpr int kSkippedLevel = 3;
constexpr int kVideoTries = 3;
// Seconds in the skipped level before the offer is taken, so the video has loaded.
constexpr double kSkipAfter = 2.0;

// The mode buttons in the order the bot plays the modes, with their grids.
struct Mode {
  const char* button;
  const char* grid;
};
constexpr Mode kModes[] = {{"NormalCarpetBtn", scenes::NormalGrid},
                           {"RoyalCarpetBtn", scenes::RoyalGrid},
                           {"SpecialCarpetBtn", scenes::SpecialGrid},
                           {"EndlessCarpetBtn", scenes::EndlessGrid}};
constexpr std::size_t kSpecialMode = 2;
// The endless carpets never run out: the bot plays the first few.
constexpr int kEndlessCarpets = 3;

bool usable(const eng::SceneObject* o) {
  const auto* button = o ? o->get<eng::Button>() : nullptr;
  return button && button->interactable && o->activeInHierarchy();
}

}  // namespace

GameBot::GameBot(eng::Engine& engine) : engine_(engine) {}

void GameBot::feed(eng::RawInput& raw) {
  const double now = engine_.clock.realTime();
  if (releasePending_) {
    raw.pointerAvailable = true;
    raw.pointer = releaseAt_;
    raw.pointerHeld = false;
    releasePending_ = false;
    quietUntil_ = now + kAfterPress;
    return;
  }
  if (!engine_.find("PermissionForAd")) answeredYes_ = false;
  if (engine_.activeScene() != scene_) {
    if (playing_) {
      if (!skipped_) played_.push_back(playing_);
      skipLevel_ = skipped_ = false;
    }
    scene_ = engine_.activeScene();
    playing_ = levelOfScene(scene_);
    levelBot_ = playing_ ? std::make_unique<Bot>(engine_) : nullptr;
    videoTries_ = 0;
    quietUntil_ = now + (playing_ && skipLevel_ ? kSkipAfter : kAfterNewScreen);
  }
  const bool skipping = playing_ && skipLevel_ && (!offerTarget().empty() || (!skipped_ && videoTries_ < kVideoTries));
  if (levelBot_ && !skipping) {
    levelBot_->feed(raw);
    return;
  }
  raw.pointerHeld = false;
  if (now < quietUntil_) return;
  if (advertShowing(engine_)) {
    if (eng::SceneObject* close = advertToClose(engine_)) press(*close, raw);
    return;
  }
  const std::string target = levelBot_ ? skipTarget() : menuTarget();
  if (target.empty()) return;
  if (target == "YesBtn") answeredYes_ = true;
  press(target, raw);
}

std::string GameBot::menuTarget() {
  if (scene_ == scenes::MainMenu) {
    if (engine_.find("AcceptBtn")) return "AcceptBtn";
    if (std::string calendar = calendarTarget(); !calendar.empty()) return calendar;
    if (!modesDone_) return "PlayBtn";
    // Every mode played: the carpet of the day, then the collection once, then the game is done.
    if (!dailyStarted_) {
      dailyStarted_ = true;
      return "DailyCarpetBtn";
    }
    finished_ = collectionSeen_;
    return collectionSeen_ ? "" : "CollectionBtn";
  }
  if (scene_ == scenes::Collection) return collectionTarget();
  if (scene_ == scenes::ModeSelection) {
    if (std::string unlock = unlockTarget(); !unlock.empty()) return unlock;
    while (mode_ < std::size(kModes) && !usable(engine_.find(kModes[mode_].button))) ++mode_;
    if (mode_ == std::size(kModes)) {
      modesDone_ = true;
      return "BackBtn";
    }
    return kModes[mode_].button;
  }
  if (mode_ < std::size(kModes) && scene_ == kModes[mode_].grid) return gridTarget();
  return "";
}

// Opens the calendar once a run, claims when the claim is open, then closes it.
std::string GameBot::calendarTarget() {
  if (!engine_.find(eng::RewardCalendar::kCloseName)) {
    if (calendarOpened_ || !usable(engine_.find("DailyRewardBtn"))) return "";
    calendarOpened_ = true;
    return "DailyRewardBtn";
  }
  if (usable(engine_.find(eng::RewardCalendar::kClaimName))) return eng::RewardCalendar::kClaimName;
  return eng::RewardCalendar::kCloseName;
}

// The first card, its share button, the view closed, and back to the menu.
std::string GameBot::collectionTarget() {
  const bool viewOpen = engine_.find("BeforeAfterView") != nullptr;
  if (!cardShared_ && !viewOpen && engine_.find("CollectionCard1")) return "CollectionCard1";
  if (!cardShared_ && viewOpen) {
    cardShared_ = true;
    return "ShareButton";
  }
  if (viewOpen) return "CloseViewBtn";
  collectionSeen_ = true;
  return "BackBtn";
}

// Yes to the question once; if it is still asked (no video was ready), no.
std::string GameBot::offerTarget() const {
  if (engine_.find("youAreRewarded") || engine_.find("CheckInternet")) return "OkBtn";
  if (engine_.find("PermissionForAd")) return answeredYes_ ? "NoBtn" : "YesBtn";
  return "";
}

// Skip button, yes, the video to its reward, ok: the level ends as if played.
std::string GameBot::skipTarget() {
  if (engine_.find("youAreRewarded")) skipped_ = true;
  if (std::string offer = offerTarget(); !offer.empty()) return offer;
  if (!usable(engine_.find("SkipLevel"))) return "";
  ++videoTries_;
  return "SkipLevel";
}

// While the special carpets are locked: their unlock button, yes, the video, ok.
std::string GameBot::unlockTarget() {
  if (std::string offer = offerTarget(); !offer.empty()) return offer;
  if (mode_ < kSpecialMode || videoTries_ >= kVideoTries || usable(engine_.find(kModes[kSpecialMode].button)) ||
      !usable(engine_.find("SpecialUnlockBtn")))
    return "";
  ++videoTries_;
  return "SpecialUnlockBtn";
}

// The first open entry not started yet: its thumbnail to select it, then its play button.
std::string GameBot::gridTarget() {
  for (int i = 1; scene_ != scenes::EndlessGrid || endlessStarted_ < kEndlessCarpets; ++i) {
    const std::string entryName = "Entry" + std::to_string(i);
    eng::SceneObject* entry = engine_.findIncludingInactive(entryName);
    if (!entry) break;
    const auto* button = entry->get<eng::Button>();
    if (!button || !button->interactable || tried_.contains(scene_ + entryName)) continue;
    if (!entry->activeInHierarchy()) return "Thumb" + std::to_string(i);
    tried_.insert(scene_ + entryName);
    if (scene_ == scenes::EndlessGrid) ++endlessStarted_;
    if (scene_ == scenes::NormalGrid && i == kSkippedLevel) {
      const eng::SceneObject* after = engine_.findIncludingInactive("Entry" + std::to_string(i + 1));
      const auto* afterButton = after ? after->get<eng::Button>() : nullptr;
      skipLevel_ = !afterButton || !afterButton->interactable;
    }
    return entryName;
  }
  ++mode_;
  return "BackBtn";
}

void GameBot::press(const std::string& name, eng::RawInput& raw) {
  if (eng::SceneObject* o = engine_.find(name)) press(*o, raw);
}

void GameBot::press(eng::SceneObject& o, eng::RawInput& raw) {
  const auto* element = o.get<eng::UiElement>();
  if (!element) return;
  const eng::Rect r = element->screenRect();
  releaseAt_ = {r.x + r.w / 2, eng::kScreenHeight - (r.y + r.h / 2)};
  raw.pointerAvailable = true;
  raw.pointer = releaseAt_;
  raw.pointerHeld = true;
  releasePending_ = true;
}

}  // namespace loom::autoplay
