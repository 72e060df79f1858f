// The three level grids: which entries the stored keys open, which entry shows on entry,
// selecting and starting an entry, and the back button.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frontend/level_grids.h"
#include "frontend/short_note.h"
#include "menu_fixture.h"

namespace {

// Reads a grid's state from its scene objects. Entries are numbered from 0 here, while the
// thumbnails' and entries' object names count from 1.
class LevelGridTest : public MenuTest {
 protected:
  // Looked up on each call because every load brings another grid. The scene must contain one, as
  // the result is dereferenced unchecked.
  loom::LevelGrid& grid() { return *engine().findComponent<loom::LevelGrid>(); }
  // Takes the button as the truth about an entry and checks that both lock marks, on the entry and
  // on its thumbnail, say the same. A test that only asks for the set therefore also fails when
  // the marks disagree.
  std::set<int> openEntries() {
    std::set<int> open;
    for (std::size_t i = 0; i < grid().ButtonArray.size(); ++i) {
      eng::SceneObject& entry = *grid().ButtonArray[i];
      const bool unlocked = entry.get<eng::Button>()->interactable;
      EXPECT_EQ(entry.child(0)->activeSelf(), !unlocked) << "lock mark of entry " << i;
      EXPECT_EQ(grid().ThumbnailLocks[i]->activeSelf(), !unlocked) << "thumbnail lock of entry " << i;
      if (unlocked) open.insert(static_cast<int>(i));
    }
    return open;
  }
  // The one active entry, -1 for none.
  int shownEntry() {
    std::vector<int> shown;
    for (std::size_t i = 0; i < grid().ButtonArray.size(); ++i)
      if (grid().ButtonArray[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    // More than one active entry fails the test here, even though the first is still returned.
    EXPECT_LE(shown.size(), 1u);
    return shown.empty() ? -1 : shown.front();
  }
};

struct GridCase {
  const char* name;
  const char* scene;
  std::vector<std::pair<const char*, int>> keys;
  std::set<int> open;
  int shown;
  std::set<int> finished = {};  // entries whose thumbnail carries the finished mark
};

// Builds the keys left by finishing levels 1 to `level` in order: for 2 that is Level = 2, Level1
// = 1 and Level2 = 2. The name table ends at 10, so `level` must not exceed that.
std::vector<std::pair<const char*, int>> normalDoneUpTo(int level) {
  static const char* const names[] = {"Level1", "Level2", "Level3", "Level4", "Level5",
                                      "Level6", "Level7", "Level8", "Level9", "Level10"};
  std::vector<std::pair<const char*, int>> keys{{"Level", level}};
  for (int n = 1; n <= level; ++n) keys.push_back({names[n - 1], n});
  return keys;
}

// Each grid shows the first open level not finished yet; with every open one finished, the one
// played last if it is the grid's, else the first. Finished levels carry a mark.
TEST_F(LevelGridTest, StoredKeysOpenTheEntriesOfEachGridMarkTheFinishedAndChooseTheNext) {
  const std::set<int> all10{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const GridCase cases[] = {
      {"normal, fresh", "SelectionMode2", {}, {0}, 0},
      {"normal, level 4 done", "SelectionMode2", normalDoneUpTo(4), {0, 1, 2, 3, 4}, 4, {0, 1, 2, 3}},
      {"normal, only Level says 3", "SelectionMode2", {{"Level", 3}}, {0, 3}, 0},
      {"normal, level 10 done", "SelectionMode2", normalDoneUpTo(10), all10, 9, all10},
      {"normal, all done, level 3 played last", "SelectionMode2",
       [] {
         auto keys = normalDoneUpTo(10);
         keys.front().second = 3;
         return keys;
       }(),
       all10, 2, all10},
      {"normal, royal 13 started after level 1", "SelectionMode2", {{"Level1", 1}, {"Level", 13}}, {0, 1}, 1, {0}},
      {"normal, a key holding another number", "SelectionMode2", {{"Level2", 5}}, {0}, 0},
      {"royal, fresh", "SelectionMode3", {}, {0}, 0},
      {"royal, third reward", "SelectionMode3", {{"Level13", 13}}, {0, 8}, 0},
      {"royal, eighth reward", "SelectionMode3", {{"Level19", 19}}, {0, 3}, 0},
      {"royal, Level18 honoured", "SelectionMode3", {{"Level18", 18}}, {0, 8}, 0},
      {"royal, all eight rewards",
       "SelectionMode3",
       {{"Level11", 11}, {"Level12", 12}, {"Level13", 13}, {"Level14", 14}, {"Level15", 15}, {"Level16", 16},
        {"Level17", 17}, {"Level19", 19}},
       {0, 1, 2, 3, 4, 5, 6, 7, 8},
       0},
      {"royal, 11 finished, a claim is no finish", "SelectionMode3", {{"Finished.Level11", 11}, {"Level11", 11}, {"Level", 11}},
       {0, 1}, 1, {0}},
      {"royal, both open ones finished", "SelectionMode3",
       {{"Finished.Level11", 11}, {"Finished.Level12", 12}, {"Level11", 11}, {"Level", 12}}, {0, 1}, 1, {0, 1}},
      {"special, fresh", "SelectionMode4", {}, {0}, 0},
      {"special, level 22 started", "SelectionMode4", {{"Level", 22}, {"Level22", 22}}, {0, 3}, 0},
      {"special, Level alone opens", "SelectionMode4", {{"Level", 20}}, {0, 1}, 0},
      {"special, 20 finished", "SelectionMode4", {{"Level", 20}, {"Level20", 20}, {"Finished.Level20", 20}}, {0, 1}, 1, {0}},
      // Level 24 is not in this build: its entry stays locked whatever the keys say.
      {"special, level 23 started", "SelectionMode4", {{"Level", 23}, {"Level23", 23}}, {0}, 0},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    for (const auto& [key, value] : c.keys) prefs().setInt(key, value);
    load(c.scene);
    EXPECT_EQ(openEntries(), c.open);
    EXPECT_EQ(shownEntry(), c.shown);
    EXPECT_TRUE(active("Text"));
    EXPECT_EQ(find("Text")->get<eng::Image>()->sprite, grid().AllText[static_cast<std::size_t>(c.shown)]);
    std::set<int> marked;
    for (std::size_t i = 0; i < grid().ThumbnailMarks.size(); ++i)
      if (grid().ThumbnailMarks[i]->activeSelf()) marked.insert(static_cast<int>(i));
    EXPECT_EQ(marked, c.finished);
    EXPECT_EQ(ads->banners, 1);
  }
}

TEST_F(LevelGridTest, TappingAThumbnailShowsItsEntryAndTitleEvenWhenLocked) {
  load("SelectionMode3");
  const int before = clicks();
  // Thumb5 is index 4. The tap changes what is displayed but unlocks nothing, as the last check
  // confirms.
  click("Thumb5");
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(shownEntry(), 4);
  EXPECT_EQ(find("Text")->get<eng::Image>()->sprite, grid().AllText[4]);
  EXPECT_FALSE(openEntries().contains(4));
}

// A locked royal entry says how it opens, on the entry and, when its thumbnail is tapped, in a
// short note; an open one says nothing, and the other grids have no such words.
TEST_F(LevelGridTest, ALockedRoyalCardSaysItOpensWithADailyGift) {
  load("SelectionMode3");
  const std::string words = "Opens with a daily gift";
  click("Thumb1");
  EXPECT_FALSE(active("NotePlate")) << "entry 0 is open";
  click("Thumb2");
  ASSERT_TRUE(active("NotePlate"));
  EXPECT_EQ(find("NoteText")->get<eng::Text>()->text, words);
  eng::SceneObject& entry = *grid().ButtonArray[1];
  ASSERT_TRUE(entry.activeInHierarchy());
  const auto* said = entry.getInChildren<eng::Text>();
  ASSERT_TRUE(said && said->isActiveAndEnabled()) << "the locked entry shown says it";
  EXPECT_EQ(said->text, words);
  runSeconds(loom::ShortNote::kSeconds + 0.5);
  EXPECT_FALSE(active("NotePlate"));

  for (const char* other : {"SelectionMode2", "SelectionMode4"}) {
    restart();
    load(other);
    click("Thumb3");
    EXPECT_FALSE(active("NotePlate")) << other;
    EXPECT_FALSE(find("OpensByText")) << other;
  }
}

TEST_F(LevelGridTest, TheLastOfTwoQuickPlayPressesIsTheLevelThatLoads) {
  // These keys open index 2, so the press on Entry3 counts.
  prefs().setInt("Level", 2);
  prefs().setInt("Level1", 1);
  prefs().setInt("Level2", 2);
  load("SelectionMode2");
  click("Entry3");  // the entry shown on entry: level 3
  runSeconds(0.2);
  // A second choice 0.2 seconds into the first one's wait. It replaces Value1 but does not restart
  // that wait.
  grid().LevelSelecton(1);
  EXPECT_EQ(grid().Value1, 1);
  // Now 0.49 seconds after the first press, so the grid is still there; 0.06 later the load has
  // happened, on the first press's timing. The second wait would have ended near 0.7, which the
  // next run passes.
  runSeconds(0.29);
  EXPECT_EQ(engine().activeScene(), "SelectionMode2");
  runSeconds(0.06);
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");
  runSeconds(0.25);
  // Index 1 is level 2: the first wait used the value that was current when it ended, not the one
  // it started with.
  EXPECT_EQ(loom::game(engine())._nameOfscene, "CarpetCleaningScene2");
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");  // the second wait died with the grid
  runSeconds(4);
  EXPECT_EQ(engine().activeScene(), "CarpetCleaningScene2");
}

// Alpha of a UI image's picture under a screen point (origin bottom left).
int pictureAlphaAt(const eng::SceneObject& o, eng::Vec2 screen) {
  const eng::Sprite& sprite = *o.get<eng::Image>()->sprite;
  const eng::Rect r = o.get<eng::UiElement>()->screenRect();
  // Scales the point from the element's rectangle to the sprite's pixels. Screen y grows upwards
  // and picture y downwards, so y is measured from the top edge.
  const int x = static_cast<int>((screen.x - r.x) / r.w * static_cast<float>(sprite.rect.w));
  const int y = static_cast<int>((r.y + r.h - screen.y) / r.h * static_cast<float>(sprite.rect.h));
  // A point outside the picture counts as transparent, so callers may ask about places the element
  // does not cover.
  if (x < 0 || y < 0 || x >= sprite.rect.w || y >= sprite.rect.h) return 0;
  // The sprite can be a part of a larger texture, so its own origin is added.
  return sprite.texture->pixel(sprite.rect.x + x, sprite.rect.y + y).a;
}

// Every carpet a thumbnail shows, shaped or not, lies on the opaque face of its card and above
// the number badge on the card's lower edge.
TEST_F(LevelGridTest, EveryThumbnailCarpetLiesOnItsCardAboveItsNumber) {
  for (const char* scene : {"SelectionMode2", "SelectionMode3", "SelectionMode4"}) {
    SCOPED_TRACE(scene);
    load(scene);
    for (const auto& lock : grid().ThumbnailLocks) {
      const eng::SceneObject& card = *lock->parent();
      SCOPED_TRACE(card.name);
      // Finds a child by name, independent of the order of the children. The result is
      // dereferenced without a check, so the card must have a child of that name.
      auto childNamed = [&card](const std::string& name) {
        const auto& all = card.children();
        return *std::find_if(all.begin(), all.end(), [&](const eng::SceneObject* c) { return c->name == name; });
      };
      const eng::SceneObject& carpet = *childNamed("Carpet");
      const eng::Rect number = childNamed("Number")->get<eng::UiElement>()->screenRect();
      const float numberTop = number.y + number.h;
      const eng::Rect r = carpet.get<eng::UiElement>()->screenRect();
      int offCard = 0, onNumber = 0;
      // Samples every second unit in both directions, starting half a unit in so that points do
      // not sit on the rectangle's edge.
      for (float y = r.y + 0.5f; y < r.y + r.h; y += 2)
        for (float x = r.x + 0.5f; x < r.x + r.w; x += 2) {
          // Transparent points are skipped, so a shaped carpet is judged by its visible outline
          // and not by its rectangle.
          if (pictureAlphaAt(carpet, {x, y}) == 0) continue;
          // Anything short of full alpha counts as off the card, including its soft edges, its cut
          // corners and points outside its rectangle, which read as 0.
          offCard += pictureAlphaAt(card, {x, y}) < 255;
          // Screen y grows upwards, so a smaller y than the badge's top edge is at or below the
          // badge.
          onNumber += y < numberTop;
        }
      EXPECT_EQ(offCard, 0) << "carpet pixels beyond the card's face";
      EXPECT_EQ(onNumber, 0) << "carpet pixels under the number";
    }
  }
}

TEST_F(LevelGridTest, APressOutsideTheGridLoadsNothing) {
  load("SelectionMode4");
  grid().LevelSelecton(5);
  // One second is about twice the wait before a load, so a delayed load would have shown by now.
  runSeconds(1);
  EXPECT_EQ(engine().activeScene(), "SelectionMode4");
}

}  // namespace
