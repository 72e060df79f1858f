// The endless grid and the doors to the generated carpets: the mode selection's fourth button
// opens once level 10 is finished; a page shows its carpets finished, next or hidden (hidden
// ones are not drawn); arrows and a swipe turn the page; back leads to the mode selection; the
// main menu's carpet-of-the-day button tells the streak and whether today's is done.
#include <string>

#include "core/endless_progress.h"
#include "core/generated_rows.h"
#include "core/scene_names.h"
#include "frontend/EndlessGrid.h"
#include "platform/packages/reward_calendar.h"
#include "menu_fixture.h"
#include "scenes/scenes.h"

namespace {

class EndlessGridTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    loom::registerLevelScenes();  // a grid keeps the carpets without a scene locked
  }
  loom::EndlessGrid& grid() { return *engine().findComponent<loom::EndlessGrid>(); }
  bool open(int entry) { return grid().ButtonArray[static_cast<std::size_t>(entry)]->get<eng::Button>()->interactable; }
  eng::SceneObject& thumb(int entry) { return *find("Thumb" + std::to_string(entry + 1)); }
  // A press at `from` moved to `to` and let go there (screen pixels from the top left).
  void drag(eng::Vec2 from, eng::Vec2 to) {
    pointerAtPixels(from, true);
    step();
    pointerAtPixels(to, true);
    step();
    pointerAtPixels(to, false);
    step();
  }
  eng::SceneObject* child(eng::SceneObject& o, const std::string& name) {
    for (eng::SceneObject* c : o.children())
      if (c->name == name) return c;
    return nullptr;
  }
};

TEST_F(EndlessGridTest, TheFourthModeOpensOnceLevelTenIsFinished) {
  for (const bool finished : {false, true}) {
    SCOPED_TRACE(finished);
    restart();
    if (finished) prefs().setInt("Level10", 10);
    load(loom::scenes::ModeSelection);
    step();
    EXPECT_EQ(interactable("EndlessCarpetBtn"), finished);
    EXPECT_EQ(active("EndlessPadlock"), !finished);
  }
}

TEST_F(EndlessGridTest, APageMarksTheFinishedOpensTheNextAndHidesTheRest) {
  const int first = loom::firstEndlessLevel();
  prefs().setInt(loom::keys::Endless, first + 12);  // the second page: 13 finished, the 14th next
  load(loom::scenes::EndlessGrid);
  step();
  ASSERT_EQ(grid().page, 1);
  EXPECT_EQ(grid().shown.firstLevel, first + loom::EndlessGrid::kPerPage);
  for (int i = 0; i < grid().shown.count; ++i) {
    SCOPED_TRACE(i);
    const int level = grid().shown.firstLevel + i;
    EXPECT_EQ(open(i), level <= first + 13);
    EXPECT_EQ(child(thumb(i), "Finished")->activeSelf(), level <= first + 12);
    EXPECT_EQ(child(thumb(i), "Carpet") != nullptr, level <= first + 13) << "a hidden carpet is not drawn";
  }
  EXPECT_TRUE(grid().ButtonArray[3]->activeSelf()) << "the next carpet shows large";

  click("NextPageBtn");
  runSeconds(0.2);
  EXPECT_EQ(grid().page, 2);
  click("PreviousPageBtn");
  runSeconds(0.2);
  EXPECT_EQ(grid().page, 1);
  // A swipe to the left turns to the next page, a short or upward drag does not.
  drag({900, 1000}, {200, 1010});
  runSeconds(0.2);
  EXPECT_EQ(grid().page, 2);
  drag({500, 1000}, {500, 400});
  runSeconds(0.2);
  EXPECT_EQ(grid().page, 2);

  back();
  EXPECT_TRUE(runUntil([&] { return engine().activeScene() == loom::scenes::ModeSelection; }, 20)) << "through the loading screen";
}

TEST_F(EndlessGridTest, TheDailyButtonTellsTheStreakAndWhetherTodaysCarpetIsDone) {
  struct Case {
    int lastDate, streak;
    const char* state;
  };
  for (const Case& c : {Case{0, 0, "a new carpet today - streak 0"}, Case{20270303, 4, "a new carpet today - streak 4"},
                        Case{20270301, 4, "a new carpet today - streak 0"}}) {
    SCOPED_TRACE(c.state);
    restart();
    eng::RewardCalendar::of(engine()).dateOverride = loom::daysOfDigits(20270304);
    prefs().setInt(loom::keys::DailyLastDate, c.lastDate);
    prefs().setInt(loom::keys::DailyStreak, c.streak);
    load(loom::scenes::MainMenu);
    step();
    EXPECT_EQ(find("State")->get<eng::Text>()->text, c.state);
  }
}

}  // namespace
