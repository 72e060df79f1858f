/*
 * Builds the panels that ask for, refuse and confirm the unlocking of the special carpets, and
 * connects them to one `UnlockingMode` component. The buttons hold no logic of their own: each
 * calls a method of that component through a reference, and the component gets references to the
 * panels, the lock and the mode button in return. Each panel is also registered with the back key,
 * together with the button that dismisses it.
 */
#include "scenes/special_unlock.h"

#include "frontend/UnlockingMode.h"
#include "frontend/video_notice.h"
#include "core/level_roster.h"
#include "scenes/menu_kit.h"

#include <iterator>
#include <string>

namespace loom {

namespace {

constexpr eng::Vec2 kCardSize{840, 760};
constexpr eng::Vec2 kButtonSize{320, 120};

eng::SceneObject& panel(eng::Engine& engine, eng::SceneObject& canvas, const char* name, const char* title,
                        const std::string& message) {
  return menukit::card(engine, canvas, name, kCardSize, title, message);
}

eng::Button& button(eng::Engine& engine, eng::SceneObject& panel, const char* name, float x, std::uint32_t colour,
                    const char* label, std::function<void()> onClick) {
  // The buttons share one row, and x is a button's centre: at -190 and 190, with a width of 320,
  // two of them leave 60 pixels between them and 70 to each edge of the card.
  return *kit::uiButton(engine, name, panel, {x, -220}, kButtonSize,
                        menukit::buttonLook(colour, static_cast<int>(kButtonSize.x), static_cast<int>(kButtonSize.y), label),
                        std::move(onClick))
              .get<eng::Button>();
}

// "Five new carpets await you; they open one after another.", counted from the roster's
// special levels: starting one opens the next.
std::string rewardedMessage() {
  // The index is the count, so the words must stay in order from zero without a gap.
  constexpr const char* kWords[] = {"No", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
  const int count = levelsOf(Mode::Special).count;
  // Counts beyond the list are written in digits: 10 gives "Ten", 11 gives "11".
  const std::string number = count >= 0 && count < static_cast<int>(std::size(kWords)) ? kWords[count] : std::to_string(count);
  // One carpet needs its own sentence, as both noun and verb change and nothing follows it.
  if (count == 1) return "Thanks for watching.\nOne new carpet awaits you.";
  return "Thanks for watching.\n" + number + " new carpets await you;\nthey open one after another.";
}

}  // namespace

void addSpecialUnlock(eng::Engine& engine, eng::SceneObject& canvas, eng::SceneObject& lock, eng::Button& modeButton,
                      BackKey& back) {
  auto& unlock = engine.create("UnlockingMode").add<UnlockingMode>();
  auto self = unlock.ref<UnlockingMode>();
  unlock.Lock = lock.ref();
  unlock.ModeButton = modeButton.ref<eng::Button>();

  eng::SceneObject& ask =
      panel(engine, canvas, "PermissionForAd", "Unlock special carpets?", "Watch a short video to open\nthe special carpets for good.");
  button(engine, ask, "YesBtn", -190, 0x3CB371, "YES", [self] { self.call(&UnlockingMode::Revive_WatchVideo_yes); });
  // The back key is given NO rather than YES, so that backing out does not agree to the video.
  back.addPanel(ask, button(engine, ask, "NoBtn", 190, 0xE0574F, "NO", [self] { self.call(&UnlockingMode::Revive_WatchVideo_No); }));
  unlock.PermissionForAd = ask.ref();

  eng::SceneObject& offline = panel(engine, canvas, "CheckInternet", VideoNotice::kOfflineTitle, VideoNotice::kOfflineMessage);
  addVideoNotice(offline);
  back.addPanel(offline, button(engine, offline, "OkBtn", 0, 0x3E8EDE, "OK", [self] { self.call(&UnlockingMode::Ok_CheckInternet); }));
  unlock.CheckInternet = offline.ref();

  eng::SceneObject& rewarded =
      panel(engine, canvas, "youAreRewarded", "Special carpets open!", rewardedMessage());
  back.addPanel(rewarded,
                button(engine, rewarded, "OkBtn", 0, 0x3E8EDE, "OK", [self] { self.call(&UnlockingMode::ok_RewardedPannel); }));
  unlock.youAreRewarded = rewarded.ref();

  // Only direct children of the lock are searched, by exact name. A button that is renamed or
  // nested deeper is not found, and `WatchVideo` is then not connected to it.
  for (eng::SceneObject* child : lock.children())
    if (child->name == "SpecialUnlockBtn")
      if (auto* b = child->get<eng::Button>()) b->addListener([self] { self.call(&UnlockingMode::WatchVideo); });
}

}  // namespace loom
