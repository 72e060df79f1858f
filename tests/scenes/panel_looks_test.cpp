// How the panels look: every card's title clear of the card's edges, and the outside packages'
// dialogs (the daily-reward calendar, the rate prompt) in the game's cards and glossy buttons.
#include "core/scene_names.h"
#include "frontend/LoadingMenu.h"
#include "frontend/MainMenu.h"
#include "platform/packages/rate_prompt.h"
#include "platform/packages/reward_calendar.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "support/recording_ads.h"

namespace {

class PanelLooksTest : public Harness {
 protected:
  // The base SetUp comes first because it creates the engine that the ad recorder is installed
  // into. The scenes are registered here so that each test can load them by name.
  void SetUp() override {
    Harness::SetUp();
    RecordingAds::install(engine());
    loom::registerMainMenuScene();
    loom::registerModeSelectionScene();
    loom::registerLevelScenes();
  }
  // Inactive objects are found too. Neither pointer is checked, so the name must belong to an
  // existing object that carries an Image.
  const eng::Image& image(const std::string& name) { return *find(name)->get<eng::Image>(); }
};

TEST_F(PanelLooksTest, EveryCardTitleStaysClearOfItsCardsEdges) {
  constexpr float kClearance = 60;  // screen pixels each side
  for (const std::string& scene : {std::string(loom::scenes::MainMenu), std::string(loom::scenes::ModeSelection), loom::scenes::levelScene(1)}) {
    SCOPED_TRACE(scene);
    load(scene);
    int titles = 0;
    for (const auto& o : engine().objects()) {
      if (o->name != "Title" || !o->parent()) continue;
      const eng::SceneObject* card = nullptr;
      for (const eng::SceneObject* sibling : o->parent()->children())
        if (sibling->name == "Card") card = sibling;
      // A title with no Card under the same parent is neither measured nor counted.
      if (!card) continue;
      ++titles;
      // Both rectangles are in screen pixels. A card at x 100, 600 wide, with a title at x 180,
      // 440 wide, leaves 80 on each side and passes.
      const eng::Rect t = o->get<eng::UiElement>()->screenRect(), c = card->get<eng::UiElement>()->screenRect();
      EXPECT_GE(t.x - c.x, kClearance) << o->parent()->name;
      EXPECT_GE(c.x + c.w - (t.x + t.w), kClearance) << o->parent()->name;
    }
    // Without this the test would pass on a scene where no title was paired with a card.
    EXPECT_GT(titles, 0);
  }
}

TEST_F(PanelLooksTest, ThePackagesDialogsWearTheGamesCardsAndButtons) {
  prefs().setInt("Privacy", 1);
  load(loom::scenes::MainMenu);
  click("DailyRewardBtn");
  EXPECT_NE(image("DailyRewardPanel").sprite, nullptr);
  EXPECT_NE(image(eng::RewardCalendar::kCloseName).sprite, nullptr);
  // Kept from before the claim, because the check after it only asks for a different sprite.
  const eng::SpritePtr open = image(eng::RewardCalendar::kClaimName).sprite;
  ASSERT_NE(open, nullptr);
  click(eng::RewardCalendar::kClaimName);
  step();
  EXPECT_NE(image(eng::RewardCalendar::kClaimName).sprite, open) << "claimed for today: the greyed face";

  load(loom::scenes::levelScene(1));
  prefs().setInt(eng::RatePrompt::kEventsKey, eng::RatePrompt::eventsBeforeDialog);
  eng::RatePrompt(engine()).showPrompt();
  for (const char* name : {"RatePromptCard", "RatePromptRate", "RatePromptNoThanks"})
    EXPECT_NE(image(name).sprite, nullptr) << name;
}

}  // namespace
