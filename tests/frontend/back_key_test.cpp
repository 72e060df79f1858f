// The back key on the menu screens: it closes the topmost panel, and with none open leaves a grid
// for the mode selection and the mode selection for the main menu; on the main menu it closes the
// calendar and is otherwise the exit confirmation's. The press is used up by what it did.
#include <vector>

#include "core/scene_names.h"
#include "frontend/ExitPopUp.h"
#include "menu_fixture.h"

namespace {

class BackKeyTest : public MenuTest {
 protected:
  // Presses the key and holds it for a few frames, as a finger does.
  void pressAndHoldBack() {
    holdBack(true);
    back();
    step(10);
    holdBack(false);
    step();
  }
  bool exitOpen() { return active("ExitPopBg"); }
};

TEST_F(BackKeyTest, ClosesTheTopmostPanelOrLeavesTheScreenForTheOneBefore) {
  struct Case {
    const char* what;
    const char* scene;
    bool offline;
    std::vector<const char*> clicks;  // open the panel the key should close, if any
    const char* panel;                // that panel
    const char* leadsTo;              // the screen it leaves for, or nullptr to stay
  };
  const Case cases[] = {
      {"normal grid", "SelectionMode2", false, {}, nullptr, loom::scenes::ModeSelection},
      {"royal grid", "SelectionMode3", false, {}, nullptr, loom::scenes::ModeSelection},
      {"special grid", "SelectionMode4", false, {}, nullptr, loom::scenes::ModeSelection},
      {"grid's settings", "SelectionMode2", false, {"SettingBtn"}, "SettingPanelPopup", nullptr},
      {"mode selection", "SelectionMode1", false, {}, nullptr, loom::scenes::MainMenu},
      {"mode selection's settings", "SelectionMode1", false, {"SettingBtn"}, "SettingPanelPopup", nullptr},
      {"unlock question", "SelectionMode1", false, {"SpecialUnlockBtn"}, "PermissionForAd", nullptr},
      {"no-connection notice", "SelectionMode1", true, {"SpecialUnlockBtn", "YesBtn"}, "CheckInternet", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    if (c.offline) engine().device.reachability = eng::Reachability::NotReachable;
    load(c.scene);
    for (const char* name : c.clicks) click(name);
    if (c.panel) {
      ASSERT_TRUE(active(c.panel));
    }
    pressAndHoldBack();
    if (c.panel) {
      EXPECT_FALSE(active(c.panel));
    }
    EXPECT_EQ(engine().clock.timeScale(), 1) << "closing a panel resumes";
    runSeconds(0.6);
    EXPECT_EQ(loom::game(engine())._nameOfscene, c.leadsTo ? c.leadsTo : "") << "held, the key did one thing";
    EXPECT_EQ(engine().activeScene(), c.leadsTo ? loom::scenes::Loading : c.scene);
  }
}

TEST_F(BackKeyTest, TheModeSelectionsBackArrowLeadsToTheMainMenu) {
  load(loom::scenes::ModeSelection);
  click("BackBtn");
  runSeconds(0.6);
  EXPECT_EQ(loom::game(engine())._nameOfscene, loom::scenes::MainMenu);
}

// On the main menu the key closes the calendar, and the exit confirmation stays shut for that
// press however long it is held; the next press asks to leave as before.
TEST_F(BackKeyTest, OnTheMainMenuItClosesTheCalendarWithoutAskingToLeave) {
  load(loom::scenes::MainMenu);
  acceptNotice();
  click("DailyRewardBtn");
  ASSERT_TRUE(active("DailyRewardCanvas"));
  pressAndHoldBack();
  EXPECT_FALSE(active("DailyRewardCanvas"));
  EXPECT_FALSE(exitOpen());
  back();
  EXPECT_TRUE(exitOpen());
}

}  // namespace
