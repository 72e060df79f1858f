// The scene "MainMenuScene": the game's title over a royal carpet, the big play button, a row
// of round buttons (rate, daily reward, collection, privacy notice, settings), the privacy notice shown
// until it is accepted, and the exit confirmation the back key opens.
#include "art/menu.h"
#include "art/ui.h"
#include "canvas/CameraPropertiesCheck.h"
#include "core/SoundManager.h"
#include "core/endless_progress.h"
#include "core/scene_names.h"
#include "frontend/ExitPopUp.h"
#include "frontend/MainMenu.h"
#include "frontend/PrivacyPolicy.h"
#include "frontend/back_key.h"
#include "frontend/claim_badge.h"
#include "frontend/short_note.h"
#include "platform/packages/reward_calendar.h"
#include "platform/render/idle_motion.h"
#include "scenes/daily_rewards.h"
#include "scenes/game_sounds.h"
#include "scenes/menu_kit.h"
#include "scenes/scenes.h"
#include "scenes/settings_panel.h"

namespace loom {

namespace {

using eng::SceneObject;
using eng::Vec2;

constexpr eng::Vec2 kHeroSize{470, 678};
constexpr float kRoundRowY = -590;
constexpr float kRoundSize = 150;
// Five slots of 178 px: 1038 px of the 1080, each button with 28 px of room on either side.
constexpr int kRoundSlots = 5;
constexpr float kRoundSpacing = 178;
// The carpet-of-the-day button, between the round buttons and the banner strip.
constexpr float kDailyCarpetY = -732;
constexpr eng::Vec2 kDailyCarpetSize{620, 104};
constexpr const char* kNoticeNeedsAnswer = "This notice needs an answer:\ntap ACCEPT to go on.";
constexpr float kBadgeSize = 64;

// The mark at the gift button's top right corner while a claim is ready.
void claimBadge(eng::Engine& engine, SceneObject& gift) {
  SceneObject& mark = kit::uiImage(engine, "ClaimBadge", gift, {kRoundSize * 0.36f, kRoundSize * 0.36f}, {kBadgeSize, kBadgeSize},
                                   menukit::picture("alert-badge", [] { return art::alertBadge(64); }));
  mark.get<eng::Image>()->raycastTarget = false;
  mark.setActive(false);
  gift.add<ClaimBadge>().mark = mark.ref();
}

void title(eng::Engine& engine, SceneObject& canvas) {
  kit::uiImage(engine, "TitleRibbon", canvas, {0, 700}, {900, 200},
               menukit::picture("ribbon-title", [] { return art::ribbon(0xC0392B, 900, 200); }))
      .get<eng::Image>()->raycastTarget = false;
  kit::uiText(engine, "TitleText", canvas, {0, 718}, {700, 130}, "Loomshine", 96, {1, 1, 1, 1});
  kit::uiText(engine, "Tagline", canvas, {0, 570}, {900, 70}, "Every carpet deserves to shine", 44, menukit::kInk);
}

// The shadow is created before the carpet and lies 14 to the right and 24 lower, so that it shows
// along two sides. Neither picture is a raycast target.
void hero(eng::Engine& engine, SceneObject& canvas) {
  auto shadow = menukit::picture("hero-shadow", [] {
    art::Image img(580, 790);
    // The rectangle sits in the middle of the picture with 60 pixels free on every side, which
    // gives the blur room to fade out before the edge.
    art::fillRoundRect(img, 60, 60, 460, 670, 30, art::hex(0x3A1E0E, 0.45f));
    art::blur(img, 18);
    return img;
  });
  kit::uiImage(engine, "HeroShadow", canvas, {14, 136}, {580, 790}, shadow).get<eng::Image>()->raycastTarget = false;
  kit::uiImage(engine, "HeroCarpet", canvas, {0, 160}, kHeroSize,
               menukit::carpetPicture(11, static_cast<int>(kHeroSize.x), static_cast<int>(kHeroSize.y)))
      .get<eng::Image>()->raycastTarget = false;
}

// Builds on menukit::card, so the returned box is inactive and covers the screen with its dimming
// layer. No HiddenAtStart scope is opened here: the notice can be up from the start, so its
// pictures are not put off.
SceneObject& privacyNotice(eng::Engine& engine, SceneObject& canvas, PrivacyPolicy& policy) {
  // A web page has no advertising identifier of the device to use.
  const char* notice = eng::kInBrowser ? "We show ads that keep the game\nfree. Your progress stays in\nthis browser, on this device."
                                         "\n\nPlease accept to continue."
                                       : "We use your device's advertising\nidentifier to show ads that keep\nthe game free. "
                                         "Your progress\nstays on this device.\n\nPlease accept to continue.";
  SceneObject& box = menukit::card(engine, canvas, "PrivacyBox", {880, 920}, "Your privacy", notice);
  // The card is 920 tall, so its top edge is at 460; a badge 150 tall centred at 470 straddles
  // that edge.
  kit::uiImage(engine, "NoticeIcon", box, {0, 470}, {150, 150},
               menukit::picture("notice-badge", [] {
                 art::Image img = art::button(0x3E8EDE, 150, 150);
                 // Icon and button face are merged into one picture. The 96 pixel icon is centred
                 // across, (150 - 96) / 2 = 27, while 22 sets it five pixels off centre the other
                 // way.
                 art::blendOver(img, art::menuIcon(art::MenuIcon::Notice, 96), 27, 22);
                 return img;
               }))
      .get<eng::Image>()->raycastTarget = false;
  kit::uiButton(engine, "AcceptBtn", box, {0, -300}, {480, 150}, menukit::buttonLook(0x3CB371, 480, 150, "ACCEPT"),
                [p = policy.ref<PrivacyPolicy>()] { p.call(&PrivacyPolicy::PrivacyOkay); });
  return box;
}

// The exit confirmation the back key opens, above the settings panel's canvas.
void exitConfirmation(eng::Engine& engine, SceneObject& play, SceneObject& rate, SettingPopup& settings) {
  // Has to stand before the first picture call. Until the function returns, each picture requested
  // with its size, button faces included, is left to be drawn later, which keeps a panel that is
  // rarely opened from slowing the menu's start.
  const menukit::HiddenAtStart hidden;
  SceneObject& exitCanvas = kit::screenCanvas(engine, 30);
  exitCanvas.name = "ExitCanvas";
  SceneObject& black = kit::uiImage(engine, "BlackTexture", exitCanvas, {0, 0}, {eng::kScreenWidth, eng::kScreenHeight},
                                    menukit::picture("dim", 1, 1, art::dimPixel));
  // The panel is a sibling of the dimming layer, not its child as in menukit::card; ExitPopUp
  // receives a ref to each.
  SceneObject& exitPanel = engine.create("ExitPopBg", &exitCanvas);
  // The key and the drawing are the ones menukit::card would use for a card of 820 by 620, so keep
  // the two in step.
  kit::uiImage(engine, "Card", exitPanel, {0, 0}, {820, 620},
               menukit::picture("panel-820x620", 820, 620, [] { return art::panel(820, 620); }));
  kit::uiText(engine, "Title", exitPanel, {0, 170}, {820 - 2 * kit::kCardTitleInset, 110}, "Leave the game?", 66, menukit::kInk);
  kit::uiText(engine, "Message", exitPanel, {0, 40}, {740, 120}, "Your carpets will wait for you.", 44, menukit::kSoftInk);
  auto& exit = engine.create("ExitPopUp").add<ExitPopUp>();
  // Taken before the component's fields are filled in below. That is fine because the buttons use
  // it only when clicked, after the scene is built.
  auto exitRef = exit.ref<ExitPopUp>();
  kit::uiButton(engine, "YesBtn", exitPanel, {-180, -170}, {300, 130}, menukit::buttonLook(0xE0574F, 300, 130, "YES"),
                [exitRef] { exitRef.call(&ExitPopUp::YesButton); });
  kit::uiButton(engine, "NoBtn", exitPanel, {180, -170}, {300, 130}, menukit::buttonLook(0x3CB371, 300, 130, "NO"),
                [exitRef] { exitRef.call(&ExitPopUp::NoButton); });
  exit.ExitPopBg = exitPanel.ref();
  exit.blackTexture = black.ref();
  exit.playOfMainPage = play.ref();
  exit.rateOfMainPage = rate.ref();
  // Copied once, here, so the settings panel must already have been built when this function is
  // called.
  exit.SettingPannal = settings.SettingPanelPopup;
  // The click goes through the effect channel, so the sound setting silences it too.
  if (SoundManager* sounds = SoundManager::instance(engine).get()) exit.buttonAudioSource = sounds->effectSource;
  exit.buttonClickSound = menuSounds().click;
}

// The carpet of the day, below the round buttons: the streak, and whether today's is done.
void dailyCarpetButton(eng::Engine& engine, SceneObject& canvas, const eng::Ref<MainMenu>& menu) {
  const int today = dateDigits(eng::RewardCalendar::of(engine).today());
  const int streak = dailyStreak(engine.prefs, today);
  const bool done = dayFinished(engine.prefs, today);
  const std::string state = std::string(done ? "done today" : "a new carpet today") + " - streak " + std::to_string(streak);
  SceneObject& button = kit::uiButton(engine, "DailyCarpetBtn", canvas, {0, kDailyCarpetY}, kDailyCarpetSize,
                                      menukit::buttonLook(done ? 0x7F8C9A : 0x2874A6, static_cast<int>(kDailyCarpetSize.x),
                                                          static_cast<int>(kDailyCarpetSize.y), ""),
                                      [menu] { menu.call(&MainMenu::OnDailyCarpet); });
  kit::uiText(engine, "Label", button, {0, 18}, {580, 50}, "CARPET OF THE DAY", 36, {1, 1, 1, 1});
  kit::uiText(engine, "State", button, {0, -24}, {580, 36}, state, 28, {1, 1, 1, 0.9f});
}

void buildScene(eng::Engine& engine) {
  SceneObject& canvas = menukit::menuScene(engine, 0xFFE3B8, 0xE9A36E);
  title(engine, canvas);
  hero(engine, canvas);

  SceneObject& menuObject = engine.create("MainMenu");
  auto& menu = menuObject.add<MainMenu>();
  menu.mainCamera = engine.mainCamera()->ref<eng::Camera>();
  auto& policy = menuObject.add<PrivacyPolicy>();
  auto self = menu.ref<MainMenu>();

  auto playIcon = menukit::picture("icon-play", [] { return art::icon(art::Icon::Play, 96); });
  SceneObject& play = kit::uiButton(engine, "PlayBtn", canvas, {0, -360}, {600, 190},
                                    menukit::buttonLook(0x3CB371, 600, 190, "PLAY", playIcon),
                                    [self] { self.call(&MainMenu::PlayFunction); });
  auto& beckon = play.add<eng::IdleMotion>();  // a gentle breathing that invites the first tap
  beckon.kind = eng::IdleMotion::Kind::Pulse;
  beckon.amplitude = 0.035f;
  beckon.period = 1.6f;

  SceneObject& round = engine.create("RoundButtons", &canvas);
  round.localPosition = {0, kRoundRowY, 0};
  auto icon = [](const char* key, art::MenuIcon which) {
    return menukit::picture(key, [which] { return art::menuIcon(which, 96); });
  };
  // The round buttons share the row by slots, so that one more fits without moving the rest.
  auto slot = [](int index) { return Vec2{kRoundSpacing * (static_cast<float>(index) - (kRoundSlots - 1) / 2.0f), 0}; };
  SceneObject& rate = menukit::iconButton(engine, "RateBtn", round, slot(0), kRoundSize, 0xF5B326,
                                          icon("icon-rate", art::MenuIcon::Rate), [self] { self.call(&MainMenu::RateUsButton); });
  SceneObject& gift = menukit::iconButton(engine, "DailyRewardBtn", round, slot(1), kRoundSize, 0xE0574F,
                                          icon("icon-gift", art::MenuIcon::Gift), [self] { self.call(&MainMenu::OnDailyReward); });
  claimBadge(engine, gift);
  menukit::iconButton(engine, "CollectionBtn", round, slot(2), kRoundSize, 0x8E5BC4,
                      icon("icon-collection", art::MenuIcon::Collection), [self] { self.call(&MainMenu::OpenCollection); });
  menukit::iconButton(engine, "PrivacyBtn", round, slot(3), kRoundSize, 0x3E8EDE, icon("icon-notice", art::MenuIcon::Notice),
                      [p = policy.ref<PrivacyPolicy>()] { p.call(&PrivacyPolicy::ShowPrivacy); });
  auto gear = menukit::picture("icon-gear", [] { return art::icon(art::Icon::Gear, 96); });
  SceneObject& settings = menukit::iconButton(engine, "SettingBtn", round, slot(4), kRoundSize, 0x7F8C9A, gear);

  dailyCarpetButton(engine, canvas, self);

  menu.DailyRewardWindow = dailyRewardWindow(engine).ref();

  SceneObject& notice = privacyNotice(engine, canvas, policy);
  policy.privacyPanel = notice.ref();
  menu.PrivacyBox = notice.ref();

  // The back key closes the topmost panel, the calendar or the settings, and says that the
  // privacy notice needs an answer; otherwise it is the exit confirmation's. Made before the
  // confirmation, so it answers first.
  BackKey& back = addBackKey(engine);
  ShortNote& note = menukit::shortNote(engine);
  back.addPanel(notice, [n = note.ref<ShortNote>()] { n.call(&ShortNote::Show, std::string(kNoticeNeedsAnswer)); });
  back.addPanel(*menu.DailyRewardWindow, *eng::RewardCalendar::of(engine).closeButton());
  SettingPopup& popup = settingsPanel(engine, *settings.get<eng::Button>(), &back);

  exitConfirmation(engine, play, rate, popup);

  SceneObject& fitting = engine.create("CameraFitting");
  auto& check = fitting.add<CameraPropertiesCheck>();
  check.mainCam = engine.mainCamera()->ref<eng::Camera>();
  check.leftSide = engine.create("LeftSide", &fitting).ref();
  check.rightSide = engine.create("RightSide", &fitting).ref();
}

}  // namespace

// Must run before anything loads the main menu by name, since this is what ties the name to
// buildScene.
void registerMainMenuScene() { eng::SceneRegistry::add(scenes::MainMenu, buildScene); }

}  // namespace loom
