/*
 * Acts out an ad service inside the engine: settings and a random draw decide whether a load
 * succeeds, and the ads are drawn with the engine's own UI. Calls such as load and show change the
 * flags of a unit at once and queue the outcome with post; onUpdate delivers what is due, firing
 * the events, and then advances the full-screen ad. A key must be set before initialize, and loads
 * can succeed once that has finished. Interstitial and rewarded ads share one full-screen place,
 * kept in fullScreen_ and showing_, while the banner has its own strip and repeats its loads by
 * itself.
 */
#include "platform/packages/ad_mediation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine.h"
#include "platform/packages/package_ui.h"

namespace eng {

namespace {

// Banner, full-screen ad and debugger can be up together, so each canvas has its own order, rising
// in that sequence.
constexpr int kBannerOrder = 400;
constexpr int kFullScreenOrder = 500;
constexpr int kDebuggerOrder = 600;
constexpr Vec2 kBannerSize{1080, 160};
constexpr double kRevenuePerShow = 0.01;

constexpr Color kBackdrop{0.05f, 0.06f, 0.1f, 0.97f};
constexpr Color kBannerColour{0.16f, 0.45f, 0.78f, 1};
constexpr Color kInterstitialColour{0.96f, 0.6f, 0.22f, 1};
constexpr Color kRewardedColour{0.3f, 0.62f, 0.4f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kFaint{1, 1, 1, 0.7f};

SceneObject& box(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                 bool takesRays = true) {
  return package_ui::box(engine, parent, name, at, size, color, takesRays);
}

Text& label(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
            float fontSize, Color color = kWhite) {
  return package_ui::label(engine, parent, name, at, size, text, fontSize, color);
}

// Everything an ad draws hangs below the returned root, so destroying that one object removes the
// whole ad.
SceneObject& canvasRoot(Engine& engine, SceneObject& parent, const std::string& name, int order, bool takesAllInput) {
  SceneObject& root = engine.create(name, &parent);
  auto& canvas = root.add<ScreenCanvas>();
  canvas.sortingOrder = order;
  canvas.takesAllInput = takesAllInput;
  return root;
}

bool isKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// Checks the shape alone: a key of 85 characters, or one with a '-' in it, fails.
bool isWellFormedSdkKey(const std::string& key) {
  return key.size() == 86 && std::all_of(key.begin(), key.end(), isKeyCharacter);
}

// Inactive objects count too; otherwise of() would create a second package while the first is
// switched off.
AdMediation* AdMediation::find(const Engine& engine) {
  SceneObject* o = engine.findIncludingInactive(kObjectName);
  return o ? o->get<AdMediation>() : nullptr;
}

// Creates the package on first use. Its object is marked to outlast scene loads, because units,
// queued events and an ad on screen live in it.
AdMediation& AdMediation::of(Engine& engine) {
  if (AdMediation* package = find(engine)) return *package;
  SceneObject& o = engine.create(kObjectName);
  engine.keepAcrossLoads(o);
  return o.add<AdMediation>();
}

const char* AdMediation::formatName(Format f) {
  switch (f) {
    case Format::Banner: return "banner";
    case Format::Interstitial: return "interstitial";
    case Format::Rewarded: return "rewarded";
  }
  return "";
}

// The key joins id and format with a line break, as in "a\nbanner", so one id used for two formats
// has two separate states. An unknown pair is created here, which is why const readers search
// units_ themselves.
AdMediation::Unit& AdMediation::unit(const std::string& id, Format format) {
  Unit& u = units_[id + '\n' + formatName(format)];
  u.format = format;
  return u;
}

// Adds up all formats of the id: two interstitial loads and one rewarded load give 3.
int AdMediation::loadsStarted(const std::string& id) const {
  int n = 0;
  for (const auto& [key, u] : units_)
    if (key.substr(0, key.find('\n')) == id) n += u.loadsStarted;
  return n;
}

// Events wait at least for the next frame, so that no answer arrives inside the call that asked.
void AdMediation::post(double delay, std::function<void()> deliver) {
  pending_.push_back({engine().clock.realTime() + delay, engine().clock.frame(), std::move(deliver)});
}

void AdMediation::onUpdate() {
  // The small slack keeps a rounding error in the due time from delaying an event by a frame.
  const double now = engine().clock.realTime() + 1e-9;
  const long frame = engine().clock.frame();
  // Due events leave pending_ before the first is delivered, because a delivery may post again and
  // so change that list. What it posts carries the current frame number and waits for a later
  // frame.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (p.dueAt > now || p.postedFrame >= frame) return false;
    due.push_back(std::move(p));
    return true;
  });
  // One long frame can make several events due: those due at 1.1 s and 1.2 s go out in that order,
  // and equal times keep the order of posting.
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.dueAt < b.dueAt; });
  for (Pending& p : due) p.deliver();
  updateFullScreen();
}

void AdMediation::traceEvent(Format format, const std::string& id, const char* event, const std::string& detail) {
  nlohmann::json fields{{"format", formatName(format)}, {"unit", id}, {"event", event}};
  if (!detail.empty()) fields["detail"] = detail;
  engine().trace.record("ad", std::move(fields));
}

AdInfo AdMediation::info(const std::string& id, Format format, double revenue) const {
  AdInfo i;
  i.adUnitId = id;
  i.format = formatName(format);
  i.revenue = revenue;
  return i;
}

// ---- start-up ----

void AdMediation::setSdkKey(const std::string& key) {
  // A refused key also discards the one set before, so a later initialize reports a missing key.
  // An initialisation already begun is not undone.
  if (!isWellFormedSdkKey(key)) {
    engine().log.error("Ad mediation: the SDK key is not 86 letters, digits or '_'; it was refused");
    sdkKey_.clear();
    return;
  }
  sdkKey_ = key;
}

void AdMediation::initialize() {
  if (initialized_ || initialising_) return;
  if (sdkKey_.empty()) {
    engine().log.error("Ad mediation: initialisation needs an SDK key");
    return;
  }
  // Stays set through the whole wait, offline retries included, so repeated calls do not queue a
  // second start-up.
  initialising_ = true;
  post(settings.initialiseSeconds, [this] {
    // The service answers only while the device is online; until then the request waits.
    if (!engine().device.internetReachable()) {
      // The flag has to be cleared first, or initialize would return at its own guard. The new
      // attempt waits the full delay again: with 2 s, the connection is looked at after 2 s and
      // next after about 6 s.
      post(settings.initialiseSeconds, [this] {
        initialising_ = false;
        initialize();
      });
      return;
    }
    initialising_ = false;
    initialized_ = true;
    engine().trace.record("ad", {{"format", "sdk"}, {"unit", ""}, {"event", "initialized"}});
    initialized.fire(SdkConfiguration{});
  });
}

// ---- loading ----

bool AdMediation::loadSucceeds() {
  switch (settings.fill) {
    case AdFill::Fill:
    case AdFill::Slow: return true;
    case AdFill::NoFill: return false;
    case AdFill::Flaky:
      // Seeded at the first flaky draw, so the seed setting counts until then. The same seed
      // repeats the same sequence of successes and failures.
      if (!flakySeeded_) {
        flaky_.seed(settings.flakySeed);
        flakySeeded_ = true;
      }
      return std::bernoulli_distribution(0.5)(flaky_);
  }
  return false;
}

double AdMediation::loadDelay() const {
  return settings.fill == AdFill::Slow ? settings.slowLoadSeconds : settings.loadSeconds;
}

void AdMediation::load(const std::string& id, Format format) {
  Unit& u = unit(id, format);
  // A repeated call while a load runs or an ad waits does nothing and fires no event. A unit whose
  // ad is showing is no longer ready, so its next ad can be loaded meanwhile.
  if (u.loading || u.ready) return;
  u.loading = true;
  ++u.loadsStarted;
  // The early request still counts as a started load; it stays marked as loading until its failure
  // is delivered in a later frame.
  if (!initialized_) {
    post(0, [this, id, format] {
      unit(id, format).loading = false;
      traceEvent(format, id, "load failed", "not initialised");
      eventsOf(format).loadFailed.fire(id, AdError{ad_error::kNotInitialised, "The SDK is not initialised"});
    });
    return;
  }
  // Drawn now rather than on arrival, so flaky results follow the order of the requests, whatever
  // their delays.
  const bool filled = loadSucceeds();
  post(loadDelay(), [this, id, format, filled] { loadFinished(id, format, filled); });
}

void AdMediation::loadFinished(const std::string& id, Format format, bool filled) {
  Unit& u = unit(id, format);
  u.loading = false;
  // The connection matters when the answer arrives, not when the load was asked for. Being offline
  // outranks the draw: an unfilled load then reports no connection instead of no fill.
  const bool online = engine().device.internetReachable();
  if (filled && online) {
    u.ready = true;
    traceEvent(format, id, "loaded");
    if (format == Format::Banner) {
      // Before the event, so a listener already finds the strip in place.
      refreshBanner();
      banner.loaded.fire(id, info(id, format));
    } else {
      eventsOf(format).loaded.fire(id, info(id, format));
    }
    return;
  }
  const AdError error = online ? AdError{ad_error::kNoFill, "No fill"} : AdError{ad_error::kNoConnection, "No connection"};
  traceEvent(format, id, "load failed", error.message);
  if (format == Format::Banner) {
    banner.loadFailed.fire(id, error);
    // Banners try again by themselves until a load succeeds; for the full-screen formats the next
    // attempt is left to the caller.
    post(settings.bannerRetrySeconds, [this, id] { loadBanner(id); });
  } else {
    eventsOf(format).loadFailed.fire(id, error);
  }
}

bool AdMediation::isReady(const std::string& id, Format format) const {
  auto it = units_.find(id + '\n' + formatName(format));
  return it != units_.end() && it->second.ready;
}

// ---- full-screen ads ----

SceneObject* AdMediation::fullScreenAd() const { return fullScreen_.get(); }

// An empty result means the interstitial may show. With a first wait of 60 s and an interval of 30
// s, a request at 20 s is refused; after an ad closed at 100 s, one at 120 s is refused and one at
// 130 s passes.
std::string AdMediation::pacingRefusal() const {
  const AdPacing& pacing = settings.pacing;
  const double now = engine().clock.realTime() + Clock::kDueSlack;
  // Whole seconds, also for settings far beyond any game's length (1e300 is "1e+300 s").
  auto seconds = [](double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g s", std::round(s));
    return std::string(text);
  };
  if (now < pacing.interstitialFirstAfterSeconds) return "first " + seconds(pacing.interstitialFirstAfterSeconds) + " of the game";
  // A negative time means that no full-screen ad has closed yet, so no interval applies.
  if (lastFullScreenClosedAt_ >= 0 && now - lastFullScreenClosedAt_ < pacing.interstitialMinIntervalSeconds)
    return "less than " + seconds(pacing.interstitialMinIntervalSeconds) + " since the last full-screen ad";
  return {};
}

void AdMediation::show(const std::string& id, Format format, const std::string&, const std::string&) {
  Unit& u = unit(id, format);
  auto& events = eventsOf(format);
  // Pacing holds back interstitials, not rewarded videos. A capped ad stays ready for a later
  // call, and the caller gets no event, just a trace entry. An ad that could not show anyway skips
  // this check and reports its failure below.
  if (format == Format::Interstitial && u.ready && !fullScreen_) {
    if (const std::string refusal = pacingRefusal(); !refusal.empty()) {
      traceEvent(format, id, "capped", refusal);
      return;
    }
  }
  if (!u.ready || fullScreen_) {
    const AdError error = !u.ready ? AdError{ad_error::kNotReady, "No ad is ready"}
                                   : AdError{ad_error::kAlreadyShowing, "Another ad is showing"};
    post(0, [this, id, format, error, &events] {
      traceEvent(format, id, "display failed", error.message);
      events.displayFailed.fire(id, error, info(id, format));
    });
    return;
  }
  // Showing uses up the loaded ad; another show of this unit needs a new load.
  u.ready = false;
  u.showing = true;
  showing_ = {id, format, engine().clock.realTime(), false};

  Engine& e = engine();
  const bool isRewarded = format == Format::Rewarded;
  // This canvas takes all input, so while it is up the game sees a released pointer and no
  // touches.
  SceneObject& root = canvasRoot(e, object(), "AdFullScreen", kFullScreenOrder, true);
  box(e, root, "AdBackdrop", {0, 0}, {kScreenWidth, kScreenHeight}, kBackdrop);
  label(e, root, "AdHeader", {-300, 880}, {420, 70}, isRewarded ? "Rewarded video" : "Advertisement", 40, kFaint)
      .align = TextAlign::Left;
  SceneObject& creative = box(e, root, kCreativeName, {0, 20}, {900, 1200}, isRewarded ? kRewardedColour : kInterstitialColour);
  // The whole creative is the button; the moving square, track and bar on it take no rays, so they
  // do not intercept the press.
  creative.add<Button>().addListener([this] { clickFullScreen(); });
  label(e, creative, "AdTitle", {0, 380}, {820, 140}, settings.houseTitle, 92);
  label(e, creative, "AdLine", {0, 240}, {820, 110}, settings.houseLine, 50);
  // The "video": a square that travels round the creative, and a bar that fills as it plays.
  showing_.motion = box(e, creative, "AdMotion", {0, -60}, {160, 160}, {1, 1, 1, 0.85f}, false).ref();
  box(e, creative, "AdTrack", {0, -420}, {760, 36}, {0, 0, 0, 0.25f}, false);
  SceneObject& bar = box(e, creative, "AdProgress", {0, -420}, {760, 36}, kWhite, false);
  auto& fill = *bar.get<Image>();
  fill.fillMethod = Image::Fill::Horizontal;
  // Only a rewarded video fills its bar over time; the bar of an interstitial is full from the
  // start.
  fill.fillAmount = isRewarded ? 0 : 1;
  showing_.progress = bar.ref();
  // Right-aligned with a clear gap before the close button beside it.
  Text& countdown = label(e, root, "AdCountdown", {80, 880}, {560, 70}, "", 40, kFaint);
  countdown.align = TextAlign::Right;
  showing_.countdown = countdown.object().ref();
  SceneObject& close = box(e, root, kCloseName, {450, 880}, {120, 120}, {0, 0, 0, 0.55f});
  close.add<Button>().addListener([this] { closeFullScreen(); });
  label(e, close, "AdCloseText", {0, 0}, {120, 120}, "X", 60);
  close.setActive(isRewarded);  // a video may be left at any time, unrewarded; an interstitial after a wait
  showing_.close = close.ref();
  fullScreen_ = root.ref();
  // Sets the square and countdown at once, so the first drawn frame does not show them in their
  // initial state.
  updateFullScreen();

  // One queued call fires both events, so the display is reported before its revenue.
  post(0, [this, id, format, &events] {
    traceEvent(format, id, "displayed");
    events.displayed.fire(id, info(id, format));
    traceEvent(format, id, "revenue paid");
    events.revenuePaid.fire(id, info(id, format, kRevenuePerShow));
  });
}

void AdMediation::updateFullScreen() {
  SceneObject* root = fullScreen_.get();
  if (!root) return;
  const double elapsed = engine().clock.realTime() - showing_.shownAt;
  SceneObject* close = showing_.close.get();
  if (SceneObject* motion = showing_.motion.get()) {
    const float angle = static_cast<float>(elapsed * 2.4);
    // Traces a figure of eight around (0, -60): x runs from -260 to 260 and y from -220 to 100,
    // with one round in about 2.6 s.
    motion->localPosition = {260 * std::cos(angle), -60 + 160 * std::sin(angle * 2), 0};
  }
  // Rounds up, so 2.1 s left reads "3 s" and zero is not shown while time remains. The tiny
  // subtraction keeps a rounding error just above 3 from reading "4 s".
  auto seconds = [](double left) { return std::to_string(static_cast<int>(std::ceil(left - 1e-9))); };
  Text* text = showing_.countdown ? showing_.countdown->get<Text>() : nullptr;
  if (showing_.format == Format::Interstitial) {
    const double left = settings.interstitialCloseAfter - elapsed;
    // The close button was hidden by show; it appears once the wait is over and is then left
    // alone.
    if (left <= 0 && close && !close->activeSelf()) close->setActive(true);
    if (text) text->text = left > 0 ? "Close in " + seconds(left) : "";
    return;
  }
  const double left = settings.rewardedSeconds - elapsed;
  if (SceneObject* bar = showing_.progress.get())
    bar->get<Image>()->fillAmount = static_cast<float>(std::clamp(elapsed / settings.rewardedSeconds, 0.0, 1.0));
  // The flag is set before posting, so later frames do not grant the reward again. The video stays
  // open until it is closed, and closing it after this point does not take the reward back.
  if (left <= 0 && !showing_.rewardGranted) {
    showing_.rewardGranted = true;
    // Copied, because showing_ may describe another ad by the time the event is delivered.
    const std::string id = showing_.unit;
    post(0, [this, id] {
      traceEvent(Format::Rewarded, id, "received reward");
      rewarded.receivedReward.fire(id, AdReward{"reward", 1}, info(id, Format::Rewarded));
    });
  }
  if (text) text->text = left > 0 ? "Reward in " + seconds(left) : "Reward granted";
}

// A click is only reported; the ad stays open.
void AdMediation::clickFullScreen() {
  const std::string id = showing_.unit;
  const Format format = showing_.format;
  post(0, [this, id, format] {
    traceEvent(format, id, "clicked");
    eventsOf(format).clicked.fire(id, info(id, format));
  });
}

void AdMediation::closeFullScreen() {
  SceneObject* root = fullScreen_.get();
  // A second close finds no ad and returns, so each ad reports "hidden" once.
  if (!root) return;
  // The objects are freed at the end of the frame, which lets the close button's own listener run
  // to its end.
  engine().destroy(*root);
  fullScreen_ = {};
  const std::string id = showing_.unit;
  const Format format = showing_.format;
  unit(id, format).showing = false;
  // Recorded for both formats, so closing a rewarded video also delays the next interstitial.
  lastFullScreenClosedAt_ = engine().clock.realTime();
  post(0, [this, id, format] {
    traceEvent(format, id, "hidden");
    eventsOf(format).hidden.fire(id, info(id, format));
  });
}

// ---- banner ----

void AdMediation::createBanner(const std::string& id, BannerPosition) {
  Unit& u = unit(id, Format::Banner);
  // Creating the same banner again starts no second load.
  if (u.created) return;
  u.created = true;
  bannerUnit_ = id;
  loadBanner(id);
}

void AdMediation::loadBanner(const std::string& id) {
  Unit& u = unit(id, Format::Banner);
  if (u.loading || u.ready) return;
  // Unlike load, an early banner request does not fail: it asks again after each retry delay,
  // without an event and without counting as a started load. If several such retries are waiting,
  // the first to start a load makes the others return at the guard above.
  if (!initialized_) {
    post(settings.bannerRetrySeconds, [this, id] { loadBanner(id); });
    return;
  }
  u.loading = true;
  ++u.loadsStarted;
  const bool filled = loadSucceeds();
  post(loadDelay(), [this, id, filled] { loadFinished(id, Format::Banner, filled); });
}

void AdMediation::showBanner(const std::string& id) {
  // May come before the banner has loaded: the wish is kept in the unit, and loadFinished
  // refreshes the strip later.
  unit(id, Format::Banner).wanted = true;
  refreshBanner();
}

void AdMediation::hideBanner(const std::string& id) {
  unit(id, Format::Banner).wanted = false;
  refreshBanner();
}

bool AdMediation::bannerOnScreen(const std::string& id) const {
  SceneObject* strip = bannerStrip_.get();
  return strip && strip->activeSelf() && id == bannerUnit_;
}

// The strip exists once the banner has loaded, and shows while it is wanted.
void AdMediation::refreshBanner() {
  if (bannerUnit_.empty()) return;
  const Unit& u = unit(bannerUnit_, Format::Banner);
  if (!u.ready) return;
  if (!bannerStrip_) {
    Engine& e = engine();
    SceneObject& root = canvasRoot(e, object(), "AdBanner", kBannerOrder, false);
    // Positions count from the screen's centre, so this puts the strip against the bottom edge:
    // for a height of 1920, (160 - 1920) / 2 = -880, and the strip reaches down to -960.
    SceneObject& strip = box(e, root, "AdBannerStrip", {0, (kBannerSize.y - kScreenHeight) / 2}, kBannerSize, kBannerColour);
    const std::string id = bannerUnit_;
    strip.add<Button>().addListener([this, id] {
      post(0, [this, id] {
        traceEvent(Format::Banner, id, "clicked");
        banner.clicked.fire(id, info(id, Format::Banner));
      });
    });
    box(e, strip, "AdBadge", {-470, 40}, {80, 44}, {1, 0.85f, 0.3f, 1}, false);
    label(e, strip, "AdBadgeText", {-470, 40}, {80, 44}, "Ad", 30, {0.2f, 0.15f, 0.1f, 1});
    label(e, strip, "AdBannerTitle", {40, 26}, {900, 70}, settings.houseTitle, 52);
    label(e, strip, "AdBannerLine", {40, -36}, {900, 56}, settings.houseLine, 36, kFaint);
    bannerStrip_ = root.ref();
  }
  // Applied on every refresh, also right after building, so a banner that loads while hidden does
  // not appear.
  bannerStrip_->setActive(u.wanted);
}

// ---- debugger ----

void AdMediation::showMediationDebugger() {
  if (debugger_) return;
  Engine& e = engine();
  SceneObject& root = canvasRoot(e, object(), "AdDebugger", kDebuggerOrder, true);
  box(e, root, "AdDebuggerBackdrop", {0, 0}, {kScreenWidth, kScreenHeight}, {0.08f, 0.08f, 0.1f, 0.98f});
  label(e, root, "AdDebuggerTitle", {0, 820}, {1000, 100}, "Mediation debugger", 64);
  // The text is put together once, on opening; later changes show when the debugger is opened
  // again. Of the SDK key it tells just whether one is set.
  std::string lines = std::string("SDK: ") + (initialized_ ? "initialised" : "not initialised") + "\n" +
                      "SDK key: " + (sdkKey_.empty() ? "missing" : "set") + "\n" + "User: " + userId_ + "\n\n";
  for (const auto& [key, u] : units_) {
    // The first match wins: a unit whose ad is on screen reads "showing" even if its next ad is
    // already loaded.
    std::string state = u.showing ? "showing" : u.ready ? "ready" : u.loading ? "loading" : "idle";
    if (u.format == Format::Banner) state += u.wanted ? ", shown" : ", hidden";
    // The unit's key is cut at the line break to get the bare id back.
    lines += std::string(formatName(u.format)) + "  " + key.substr(0, key.find('\n')) + "  " + state + "\n";
  }
  if (units_.empty()) lines += "No ad units yet\n";
  Text& list = label(e, root, "AdDebuggerUnits", {0, 200}, {1000, 1100}, lines, 40);
  list.align = TextAlign::Left;
  SceneObject& close = box(e, root, "AdDebuggerClose", {0, -760}, {420, 130}, {0.35f, 0.55f, 0.85f, 1});
  label(e, close, "AdDebuggerCloseText", {0, 0}, {420, 130}, "Close", 52);
  close.add<Button>().addListener([this] {
    if (SceneObject* d = debugger_.get()) engine().destroy(*d);
    // Emptied so that the next call builds a new debugger.
    debugger_ = {};
  });
  debugger_ = root.ref();
}

}  // namespace eng
