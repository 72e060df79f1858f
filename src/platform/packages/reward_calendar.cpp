/*
 * Hands out a fixed list of rewards, one per local calendar day, and draws the dialog where the
 * player claims them. Dates are handled as whole day numbers, so "a later day" is a plain integer
 * comparison. Progress is two preference entries, the count of claimed days and the date of the
 * last claim; canClaim judges them, claim advances them and then tells the subscribers. The
 * calendar object outlives scene loads while its window belongs to the scene, so window builds a
 * new one when the old is gone. refreshWindow redraws the tiles, status and claim button from the
 * stored state, after a claim or when onUpdate sees that the day or count has changed.
 */
#include "platform/packages/reward_calendar.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/engine.h"
#include "platform/packages/package_ui.h"

namespace eng {

namespace {

constexpr const char* kObjectName = "RewardCalendar";
constexpr int kWindowOrder = 45;
constexpr int kColumns = 4;
constexpr Vec2 kTileSize{220, 420};
constexpr float kTileStep = 230;
constexpr float kFirstRowY = 290, kRowStep = 450;

constexpr Color kInk{0.42f, 0.22f, 0.12f, 1};
constexpr Color kClaimedTile{0.62f, 0.84f, 0.62f, 1};
constexpr Color kTodayTile{1, 0.82f, 0.35f, 1};
constexpr Color kLaterTile{0.9f, 0.87f, 0.82f, 1};
constexpr Color kGreen{0.24f, 0.7f, 0.44f, 1};
constexpr Color kBlue{0.24f, 0.56f, 0.87f, 1};

// Days since 1970-01-01 (negative before it), or nothing when there is no such date.
std::optional<int> daysFromCivil(int y, unsigned m, unsigned d) {
  const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
  // Catches dates that have the right shape but do not exist, such as 30 February.
  if (!date.ok()) return std::nullopt;
  return static_cast<int>(std::chrono::sys_days{date}.time_since_epoch().count());
}

// Uses local time, so the day number changes at the player's own midnight. The tm fields count
// years from 1900 and months from 0, hence the two additions.
int localToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return daysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday))
      .value_or(0);
}

SceneObject& button(Engine& engine, SceneObject& parent, const char* name, Vec2 at, const std::string& text, Color color,
                    std::function<void()> onClick) {
  SceneObject& b = package_ui::button(engine, parent, name, at, {380, 130}, color, text, 54);
  b.add<Button>().addListener(std::move(onClick));
  return b;
}

}  // namespace

// Accepts exactly the form 2024-03-09: ten characters with dashes at positions 4 and 7. Anything
// else, including a date that does not exist, gives nothing.
std::optional<int> parseCalendarDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Digits only: no signs, no spaces.
  auto number = [&](std::size_t from, std::size_t count) -> std::optional<int> {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const std::optional<int> y = number(0, 4), m = number(5, 2), d = number(8, 2);
  if (!y || !m || !d) return std::nullopt;
  return daysFromCivil(*y, static_cast<unsigned>(*m), static_cast<unsigned>(*d));
}

// The search includes inactive objects, so a deactivated calendar is reused rather than doubled.
RewardCalendar& RewardCalendar::of(Engine& engine) {
  if (SceneObject* o = engine.findIncludingInactive(kObjectName))
    if (auto* calendar = o->get<RewardCalendar>()) return *calendar;
  SceneObject& o = engine.create(kObjectName);
  engine.keepAcrossLoads(o);
  return o.add<RewardCalendar>();
}

// The result is the handler count after adding, so the first subscriber gets 1.
int RewardCalendar::subscribeClaim(std::function<void(int)> handler) {
  claimHandlers_.push_back(std::move(handler));
  return static_cast<int>(claimHandlers_.size());
}

int RewardCalendar::today() const { return dateOverride ? *dateOverride : localToday(); }

// A stored count outside the calendar (a hand-edited file) reads as the nearest count it has.
int RewardCalendar::claimedDays() const {
  return engine().prefs.getIntWithin(kClaimedKey, 0, static_cast<int>(rewards.size()));
}

// A clock that was set ahead at a claim would lock the calendar until that date: the stored date
// comes down to today, so a wrong clock costs at most one day.
void RewardCalendar::lowerLastDateToToday() {
  const int now = today();
  if (engine().prefs.has(kLastDateKey) && engine().prefs.getInt(kLastDateKey) > now) engine().prefs.setInt(kLastDateKey, now);
}

// The first claim is open at once; each later one needs a date after the last claim's.
bool RewardCalendar::canClaim() const {
  const int claimed = claimedDays();
  if (claimed >= static_cast<int>(rewards.size())) return false;
  // The comparison is strict: with a last claim on day 20000, a second try on 20000 is refused and
  // 20001 is accepted. Before the first claim the stored date is not consulted.
  return claimed == 0 || today() > engine().prefs.getInt(kLastDateKey);
}

// Days count from 1, as in claim and its handlers, while the vector counts from 0; a day outside
// the list gives nullptr.
const CalendarReward* RewardCalendar::reward(int day) const {
  if (day < 1 || day > static_cast<int>(rewards.size())) return nullptr;
  return &rewards[static_cast<std::size_t>(day - 1)];
}

bool RewardCalendar::claim() {
  // Must come before canClaim, which would otherwise compare today with a date still in the
  // future.
  lowerLastDateToToday();
  if (!canClaim()) return false;
  const int day = claimedDays() + 1;
  // Both entries are written before the handlers run, so a handler that asks for claimedDays or
  // canClaim already sees this claim counted.
  engine().prefs.setInt(kClaimedKey, day);
  engine().prefs.setInt(kLastDateKey, today());
  engine().trace.record("calendar", {{"event", "claim"}, {"day", day}});
  // Iterates over a copy, so a handler may subscribe another without invalidating the loop; the
  // newcomer first hears of the next claim.
  const auto handlers = claimHandlers_;
  for (const auto& handler : handlers) handler(day);
  refreshWindow();
  return true;
}

SceneObject& RewardCalendar::window() {
  if (SceneObject* w = window_.get()) return *w;
  Engine& e = engine();
  SceneObject& root = e.create(kWindowName);  // scene content: it goes with the scene
  root.add<ScreenCanvas>().sortingOrder = kWindowOrder;
  package_ui::box(e, root, "DailyRewardDim", {0, 0}, {kScreenWidth, kScreenHeight}, {0, 0, 0, 0.6f});
  SceneObject& panel = package_ui::card(e, root, "DailyRewardPanel", {0, 0}, {1000, 1500}, {1, 0.96f, 0.88f, 1});
  package_ui::label(e, panel, "DailyRewardTitle", {0, 640}, {760, 110}, "Daily rewards", 72, kInk);
  SceneObject& close = package_ui::button(e, panel, kCloseName, {420, 660}, {110, 110}, {0.88f, 0.34f, 0.31f, 1}, "X", 60);
  // The button callbacks hold a reference they check, not a bare this, so a press after the
  // calendar is gone does nothing.
  auto self = ref<RewardCalendar>();
  auto& closeButton = close.add<Button>();
  closeButton.addListener([self] {
    if (RewardCalendar* c = self.get())
      if (SceneObject* w = c->window_.get()) w->setActive(false);
  });
  closeButton_ = closeButton.ref<Button>();
  // The order of creation matters: refreshWindow finds this container as the panel's child 2 and
  // the status label as child 3, after the title and the close button.
  e.create("DailyRewardDays", &panel);
  package_ui::label(e, panel, "DailyRewardStatus", {0, -480}, {900, 80}, "", 46, kInk);
  // Decided once per window: a playAction set later gets its button only when the window is next
  // built.
  const bool withPlay = static_cast<bool>(playAction);
  button(e, panel, kClaimName, {withPlay ? -210.0f : 0.0f, -620}, "CLAIM", kGreen, [self] { self.call(&RewardCalendar::claim); });
  if (withPlay) button(e, panel, kPlayName, {210, -620}, "PLAY", kBlue, [self] {
      if (RewardCalendar* c = self.get(); c && c->playAction) c->playAction();
    });
  root.setActive(false);
  // Has to be stored before refreshWindow, which returns at once when window_ is empty. The window
  // starts hidden; showing it is up to the caller.
  window_ = root.ref();
  refreshWindow();
  return root;
}

void RewardCalendar::onUpdate() {
  lowerLastDateToToday();
  // Day and count are packed into one number, which stays unambiguous while the count is below 64.
  // A hidden window is skipped and catches up on the first update after it is shown.
  if (window_ && window_->activeSelf() && shownFor_ != today() * 64 + claimedDays()) refreshWindow();
}

// Rebuilds the tiles and the status from the claims and the date.
void RewardCalendar::refreshWindow() {
  SceneObject* root = window_.get();
  if (!root) return;
  Engine& e = engine();
  shownFor_ = today() * 64 + claimedDays();
  SceneObject* panel = root->child(1);
  SceneObject* days = panel->child(2);
  // Walks a copy of the child list, since destroying tiles may alter the original.
  for (SceneObject* tile : std::vector<SceneObject*>(days->children())) e.destroy(*tile);

  const int claimed = claimedDays();
  const bool open = canClaim();
  for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
    const CalendarReward& r = rewards[static_cast<std::size_t>(i)];
    const bool done = i < claimed, next = i == claimed;
    // Subtracting 1.5 centres the four columns on x = 0. Tile 0 lies at (-345, 290); tile 5 is
    // column 1 of row 1, at (-115, -160).
    const Vec2 at{(static_cast<float>(i % kColumns) - 1.5f) * kTileStep, kFirstRowY - kRowStep * static_cast<float>(i / kColumns)};
    const std::string n = std::to_string(i + 1);
    SceneObject& tile = package_ui::box(e, *days, "DailyRewardDay" + n, at, kTileSize,
                                        done ? kClaimedTile : (next && open) ? kTodayTile : kLaterTile, false);
    package_ui::label(e, tile, "Day", {0, 170}, {200, 60}, "Day " + n, 40, kInk);
    SceneObject& picture = e.create("Picture", &tile);
    picture.localPosition = {0, 10, 0};
    auto& image = picture.add<Image>();
    image.sprite = r.picture;
    image.size = {170, 240};
    image.raycastTarget = false;
    // Fades the pictures of days that cannot be claimed yet, including the next one while it waits
    // for tomorrow.
    if (!done && !(next && open)) image.color = {1, 1, 1, 0.55f};
    package_ui::label(e, tile, "Label", {0, -170}, {210, 60}, done ? "Claimed" : r.label, 30, kInk);
  }

  std::string status;
  if (claimed >= static_cast<int>(rewards.size()))
    status = "Every reward is yours!";
  else if (open)
    status = "Day " + std::to_string(claimed + 1) + " is ready to claim";
  else
    status = "Come back tomorrow for day " + std::to_string(claimed + 1);
  panel->child(3)->get<Text>()->text = status;
  for (SceneObject* child : panel->children())
    if (child->name == kClaimName) {
      child->get<Button>()->interactable = open;
      package_ui::setEnabledLook(*child->get<Image>(), kGreen, open);
    }
}

}  // namespace eng
