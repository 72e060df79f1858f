// The back key in a level: with no panel open it pauses the level with the settings panel;
// otherwise it closes the topmost panel as its own dismiss button does.
#include "core/scene_names.h"
#include "level/StageChainController.h"
#include "level/LevelController.h"
#include "platform/packages/rate_prompt.h"
#include "scenes/scenes.h"
#include "support/harness.h"
#include "support/recording_ads.h"

namespace {

class LevelBackKeyTest : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    RecordingAds::install(engine());
    loom::registerLoadingScene();
    loom::registerLevelScenes();
    load(loom::scenes::levelScene(1));
  }
  // Presses the key and holds it for a few frames, as a finger does.
  void pressAndHoldBack() {
    backend_.next.backHeld = true;
    backend_.next.backPressed = true;
    step(10);
    backend_.next.backHeld = false;
    step();
  }
  bool active(const std::string& name) {
    eng::SceneObject* o = find(name);
    return o && o->activeInHierarchy();
  }
};

// In a level the key pauses with the settings panel and closes it again; it answers the skip
// question with no and the rate prompt with no thanks, and opens nothing in their place.
TEST_F(LevelBackKeyTest, PausesWithTheSettingsPanelAndClosesTheLevelsPanels) {
  pressAndHoldBack();
  ASSERT_TRUE(active("SettingPanelPopup"));
  EXPECT_EQ(engine().clock.timeScale(), 0);
  pressAndHoldBack();
  EXPECT_FALSE(active("SettingPanelPopup"));
  EXPECT_EQ(engine().clock.timeScale(), 1);

  click("SkipLevel");
  ASSERT_TRUE(active("PermissionForAd"));
  pressAndHoldBack();
  EXPECT_FALSE(active("PermissionForAd"));
  EXPECT_FALSE(active("SettingPanelPopup"));
  EXPECT_EQ(engine().clock.timeScale(), 1);

  // Two panels: the no-video notice over the skip question. The key answers the notice on top,
  // then the question under it.
  click("SkipLevel");
  auto* controller = dynamic_cast<loom::StageChainController*>(loom::levelController(engine(), 1));
  ASSERT_NE(controller, nullptr);
  controller->RewardFailed();
  ASSERT_TRUE(active("CheckInternet"));
  ASSERT_TRUE(active("PermissionForAd"));
  pressAndHoldBack();
  EXPECT_FALSE(active("CheckInternet"));
  EXPECT_TRUE(active("PermissionForAd")) << "the question under the notice is not answered by the same press";
  pressAndHoldBack();
  EXPECT_FALSE(active("PermissionForAd"));
  EXPECT_FALSE(active("SettingPanelPopup"));
  EXPECT_EQ(engine().clock.timeScale(), 1);

  prefs().setInt(eng::RatePrompt::kEventsKey, eng::RatePrompt::eventsBeforeDialog);
  eng::RatePrompt prompt(engine());
  prompt.showPrompt();
  ASSERT_NE(prompt.dialog(), nullptr);
  pressAndHoldBack();
  EXPECT_EQ(prompt.dialog(), nullptr);
  EXPECT_TRUE(prompt.answered());
  EXPECT_FALSE(active("SettingPanelPopup"));
  EXPECT_EQ(backend_.lastAddress, "") << "no thanks opens no store page";
}

}  // namespace
