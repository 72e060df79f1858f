// The mode selection: the special carpets' lock, the carousel steps and the three mode buttons.
#include "frontend/Selecrion1Script.h"
#include <algorithm>
#include <cmath>

#include "menu_fixture.h"

namespace {

class ModeSelectionTest : public MenuTest {
 protected:
  loom::Selecrion1Script& script() { return *loom::Selecrion1Script::instance(engine()); }
  // Gives the index of the one dress shown, or -1 when none or several are, so comparing it with
  // an index also proves that the others are hidden.
  int shownDress() {
    int shown = -1, count = 0;
    for (std::size_t i = 0; i < script().wardrobeDresses.size(); ++i)
      if (script().wardrobeDresses[i]->activeSelf()) shown = static_cast<int>(i), ++count;
    return count == 1 ? shown : -1;
  }
};

TEST_F(ModeSelectionTest, TheSpecialCarpetsOpenOnlyWhenTheirKeyIsOne) {
  // The 2 shows that the lock tests for exactly one, not for any value above zero. Each load reads
  // the key anew, so no restart is needed between values.
  for (const int value : {0, 2, 1}) {
    SCOPED_TRACE(value);
    prefs().setInt("SpecialCarpet", value);
    log().clear();
    load("SelectionMode1");
    EXPECT_EQ(interactable("SpecialCarpetBtn"), value == 1);
    EXPECT_EQ(active("LockObj"), value != 1);
    EXPECT_EQ(log().contains("Checkl"), value == 1);
  }
  // Three loads, three banners: the screen asks for one at each start, locked or not.
  EXPECT_EQ(ads->banners, 3);
}

TEST_F(ModeSelectionTest, ThePadlockBadgeLeavesTheSpecialButtonsLabelClearAndStaysOnScreen) {
  load("SelectionMode1");
  const eng::SceneObject* label = nullptr;
  // The label is sought among the button's own children, because its name alone does not say which
  // button it belongs to.
  for (const eng::SceneObject* child : find("SpecialCarpetBtn")->children())
    if (child->name == "Label") label = child;
  ASSERT_NE(label, nullptr);
  const eng::Rect text = label->get<eng::UiElement>()->screenRect();
  const eng::Rect badge = find("Padlock")->get<eng::UiElement>()->screenRect();
  // Two rectangles are apart when one lies wholly past an edge of the other. Touching counts as
  // apart: a text from 100 to 150 and a badge starting at 150 pass.
  const bool apart = badge.x >= text.x + text.w || badge.x + badge.w <= text.x || badge.y >= text.y + text.h ||
                     badge.y + badge.h <= text.y;
  EXPECT_TRUE(apart) << "the badge lies over the room of the label's letters";
  EXPECT_GE(badge.x, 0);
  EXPECT_LE(badge.x + badge.w, eng::kScreenWidth);
}

TEST_F(ModeSelectionTest, TheCarouselStepsBetweenItsThreePanelsAndDisablesItsEnds) {
  load("SelectionMode1");
  EXPECT_EQ(shownDress(), 0);
  EXPECT_FALSE(interactable("PreviousDressBtn"));
  EXPECT_TRUE(interactable("NextDressBtn"));

  struct Step {
    const char* button;
    int shown;
    bool previous, next;
  };
  const Step steps[] = {
      {"NextDressBtn", 1, true, true},
      {"NextDressBtn", 2, true, false},
      {"NextDressBtn", 2, true, false},  // disabled at the end: nothing happens
      {"PreviousDressBtn", 1, true, true},
      {"PreviousDressBtn", 0, false, true},
      {"PreviousDressBtn", 0, false, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    const int before = clicks();
    // Read before the click, since the click can disable its own button: the second step reaches
    // panel 2 and switches "NextDressBtn" off, yet that press still has to sound.
    const bool enabled = interactable(s.button);
    click(s.button);
    EXPECT_EQ(clicks(), before + (enabled ? 1 : 0));
    EXPECT_EQ(shownDress(), s.shown);
    EXPECT_EQ(script().DressCount, s.shown);
    EXPECT_EQ(interactable("PreviousDressBtn"), s.previous);
    EXPECT_EQ(interactable("NextDressBtn"), s.next);
  }
}

TEST_F(ModeSelectionTest, ALockedSpecialButtonLeadsNowhere) {
  load("SelectionMode1");
  click("SpecialCarpetBtn");
  // One second is twice the half-second wait the unlocked button has before its loading screen, so
  // a late change of scene would be seen.
  runSeconds(1);
  EXPECT_EQ(engine().activeScene(), "SelectionMode1");
}

// A tap on the locked button shakes it and its padlock together from side to side back to their
// places and rattles the lock once; a second tap while it shakes rattles again without moving them.
TEST_F(ModeSelectionTest, ATapOnTheLockedSpecialButtonShakesItAndRattlesTheLock) {
  load("SelectionMode1");
  eng::SceneObject& button = *find("SpecialCarpetBtn");
  eng::SceneObject& badge = *find("Padlock");
  // The resting places are taken before the first tap, while nothing has moved yet.
  const eng::Vec3 rest = button.localPosition;
  const eng::Vec3 badgeRest = badge.localPosition;
  const int before = clicks();
  click("SpecialCarpetBtn");
  EXPECT_EQ(clicks(), before + 1);
  // This tap lands during the first shake. Were the shifted position taken as the new resting
  // place, the final comparisons would fail.
  click("SpecialCarpetBtn");
  EXPECT_EQ(clicks(), before + 2);
  float furthest = 0;
  // Each frame is checked before the step to the next. Heights must match exactly because the
  // shake is sideways only; the padlock's offset gets a small tolerance for rounding in the
  // subtractions.
  for (int frame = 0; frame < 60; ++frame) {
    furthest = std::max(furthest, std::abs(button.localPosition.x - rest.x));
    EXPECT_EQ(button.localPosition.y, rest.y);
    EXPECT_NEAR(badge.localPosition.x - badgeRest.x, button.localPosition.x - rest.x, 1e-3) << "the padlock moves with its button";
    EXPECT_EQ(badge.localPosition.y, badgeRest.y);
    step();
  }
  EXPECT_GT(furthest, 8) << "canvas pixels";
  // Exact equality means that within these sixty frames the shake has ended and left no remainder
  // in either position.
  EXPECT_EQ(button.localPosition, rest);
  EXPECT_EQ(badge.localPosition, badgeRest);
}

}  // namespace
