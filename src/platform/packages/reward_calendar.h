#pragma once
// Stand-in for a daily-reward calendar package: a row of days, each with a reward that carries a
// unit text, a window of day tiles shown by activating its canvas object, and one claim per
// calendar day by the local date (the first claim is available at once). Claimed days are marked.
// The calendar keeps its own state in the preference store under its own keys; a date earlier
// than the last claim lowers the stored date to it, so setting the clock back gains nothing and a
// clock that was set ahead costs at most one day.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/render/texture.h"
#include "platform/ui/ui.h"

namespace eng {

class Engine;
class SceneObject;

struct CalendarReward {
  std::string unit;   // the text the game acts on
  std::string label;  // shown under the picture
  SpritePtr picture;
};

// Days since 1970-01-01 (negative before it) of a "YYYY-MM-DD" date in digits, or nothing when
// the text is not that form or names no real date.
std::optional<int> parseCalendarDate(const std::string& text);

class RewardCalendar : public Component {
 public:
  static constexpr const char* kClaimedKey = "DailyRewards.Claimed";   // days claimed so far
  static constexpr const char* kLastDateKey = "DailyRewards.LastDate";  // date of the last claim
  static constexpr const char* kWindowName = "DailyRewardCanvas";
  static constexpr const char* kClaimName = "DailyRewardClaim";
  static constexpr const char* kPlayName = "DailyRewardPlay";
  static constexpr const char* kCloseName = "DailyRewardClose";

  // The calendar of this engine, made on first use on an object kept across scene loads.
  static RewardCalendar& of(Engine& engine);

  std::vector<CalendarReward> rewards;  // day 1 first
  std::optional<int> dateOverride;      // the date the calendar sees (days since 1970-01-01)
  // Claims deliver the claimed day, counted from 1, to each subscriber.
  int subscribeClaim(std::function<void(int day)> handler);
  // A play button in the window, when set.
  std::function<void()> playAction;

  int today() const;
  // Days claimed so far, 0 to the number of rewards.
  int claimedDays() const;
  bool canClaim() const;
  // The reward of `day` (from 1), or nullptr outside the calendar.
  const CalendarReward* reward(int day) const;
  // Claims the next day if it can be claimed today; false otherwise.
  bool claim();

  // The window's canvas object in the running scene (made hidden on first use); activating it
  // shows the window.
  SceneObject& window();
  // The window's close button, once the window is made.
  Button* closeButton() const { return closeButton_.get(); }

  void onUpdate() override;

 private:
  void refreshWindow();
  void lowerLastDateToToday();
  std::vector<std::function<void(int)>> claimHandlers_;
  Ref<SceneObject> window_;
  Ref<Button> closeButton_;
  int shownFor_ = -1;  // the date and claim count the window shows, so it refreshes on change
};

}  // namespace eng
