// The collection: its pages of cleaned carpets, paging by arrows and swipes, the before and after
// view with its handle, the back key, the names of each kind of carpet, and the card.
#include <algorithm>

#include "core/cleaned_carpets.h"
#include "core/level_progress.h"
#include "core/endless_progress.h"
#include "core/generated_rows.h"
#include "core/level_roster.h"
#include "core/stored_keys.h"
#include "menu_fixture.h"
#include "platform/ui/ui.h"
#include "scenes/before_after_view.h"
#include "scenes/collection_pages.h"
#include "scenes/share_card.h"

namespace {

using loom::CleanedCarpet;
using loom::CollectionPages;

class CollectionTest : public MenuTest {
 protected:
  // Marks the first `count` levels of the roster finished.
  std::vector<int> finish(std::size_t count) {
    std::vector<int> levels;
    for (const loom::LevelRow& row : loom::levelRoster())
      if (levels.size() < count) {
        loom::recordFinished(prefs(), row.level);
        levels.push_back(row.level);
      }
    return levels;
  }
  std::string cardName(int n) {
    return find("CollectionCard" + std::to_string(n))->child(1)->get<eng::Text>()->text;
  }
  // The pointer at a screen pixel (origin top left) for one frame.
  void pointer(float x, float y, bool held) {
    pointerAtPixels({x, y}, held);
    step();
  }
  void swipe(float fromX, float toX) {
    for (int i = 0; i <= 8; ++i) pointer(fromX + (toX - fromX) * static_cast<float>(i) / 8, 900, true);
    pointer(toX, 900, false);
  }
};

TEST_F(CollectionTest, AnEmptyCollectionSaysSoAndShowsNoCards) {
  load("CollectionScene");
  EXPECT_TRUE(active("EmptyCollection"));
  for (int i = 1; i <= CollectionPages::kPerPage; ++i) EXPECT_FALSE(active("CollectionCard" + std::to_string(i)));
  EXPECT_FALSE(active("PreviousPageBtn"));
  EXPECT_FALSE(active("NextPageBtn"));
}

TEST_F(CollectionTest, AFullPageThenTheNextByArrowAndBackBySwipe) {
  ASSERT_GT(loom::levelRoster().size(), static_cast<std::size_t>(CollectionPages::kPerPage));
  const std::vector<int> levels = finish(CollectionPages::kPerPage + 1);
  load("CollectionScene");
  EXPECT_FALSE(active("EmptyCollection"));
  for (int i = 1; i <= CollectionPages::kPerPage; ++i) {
    ASSERT_TRUE(active("CollectionCard" + std::to_string(i)));
    EXPECT_EQ(cardName(i), "Level " + std::to_string(levels[static_cast<std::size_t>(i - 1)]));
    // A thumbnail, never larger than 256 pixels a side.
    const eng::SpritePtr& picture = find("CollectionCard" + std::to_string(i))->child(0)->get<eng::Image>()->sprite;
    ASSERT_TRUE(picture);
    EXPECT_LE(std::max(picture->rect.w, picture->rect.h), CollectionPages::kThumbnailPx);
  }
  EXPECT_EQ(find("PageNumber")->get<eng::Text>()->text, "1 / 2");
  EXPECT_FALSE(active("PreviousPageBtn"));

  click("NextPageBtn");
  EXPECT_EQ(cardName(1), "Level " + std::to_string(levels.back()));
  EXPECT_FALSE(active("CollectionCard2"));
  EXPECT_FALSE(active("NextPageBtn"));
  // The pictures of the page turned away are let go.
  EXPECT_FALSE(find("CollectionCard2")->child(0)->get<eng::Image>()->sprite);

  swipe(300, 800);  // to the right: the page before
  EXPECT_EQ(find("PageNumber")->get<eng::Text>()->text, "1 / 2");
  swipe(800, 300);
  EXPECT_EQ(find("PageNumber")->get<eng::Text>()->text, "2 / 2");
  // A swipe that ends on a card opens nothing.
  EXPECT_FALSE(active("BeforeAfterView"));
}

// A royal carpet's progress key is written by the daily claim that opens it, a special one's when
// it starts: neither is a cleaned carpet until the level is finished.
TEST_F(CollectionTest, OpenedOrStartedCarpetsAreNotCleanedOnes) {
  std::vector<int> opened;
  for (const loom::LevelRow& row : loom::levelRoster())
    if (row.mode == loom::Mode::Royal || row.mode == loom::Mode::Special) {
      prefs().setInt(loom::keys::levelKey(row.level), row.level);
      opened.push_back(row.level);
    }
  ASSERT_FALSE(opened.empty());
  loom::recordFinished(prefs(), opened.back());
  load("CollectionScene");
  EXPECT_EQ(cardName(1), "Level " + std::to_string(opened.back()));
  EXPECT_FALSE(active("CollectionCard2"));
}

TEST_F(CollectionTest, EndlessCarpetsAndFinishedDaysFollowTheHandMadeOnes) {
  const std::vector<int> levels = finish(1);
  const int first = loom::firstEndlessLevel();
  prefs().setInt(loom::keys::Endless, first + 1);
  prefs().setInt(loom::keys::dailyDone(20270203), 1);
  load("CollectionScene");
  EXPECT_EQ(cardName(1), "Level " + std::to_string(levels[0]));
  EXPECT_EQ(cardName(2), "Endless " + std::to_string(first));
  EXPECT_EQ(cardName(3), "Endless " + std::to_string(first + 1));
  EXPECT_EQ(cardName(4), "Carpet of 3 February 2027");
  EXPECT_FALSE(active("CollectionCard5"));
}

TEST_F(CollectionTest, ACardOpensItsBeforeAndAfterAndTheBackKeyClosesItThenLeaves) {
  const std::vector<int> levels = finish(2);
  load("CollectionScene");
  click("CollectionCard2");
  ASSERT_TRUE(active("BeforeAfterView"));
  auto& view = *find("BeforeAfterView")->get<loom::BeforeAfterView>();
  EXPECT_EQ(view.shown(), (CleanedCarpet{CleanedCarpet::Kind::Level, levels[1]}));
  EXPECT_EQ(find("BeforeAfterView")->child(1)->get<eng::Text>()->text, "Level " + std::to_string(levels[1]));
  EXPECT_TRUE(active("ShareButton"));

  // Dragging the handle to the right shows more of the dirty carpet, to the left more of the clean.
  const eng::Rect area = view.dirty.get()->screenRect();
  const float y = eng::kScreenHeight - (area.y + area.h / 2);
  pointer(area.x + area.w / 2, y, true);
  pointer(area.x + area.w * 0.9f, y, true);
  EXPECT_NEAR(view.handleAt(), 0.9f, 0.02f);
  EXPECT_NEAR(view.dirty.get()->fillAmount, 0.9f, 0.02f);
  pointer(area.x - 100, y, true);
  EXPECT_EQ(view.handleAt(), 0);
  pointer(area.x - 100, y, false);
  EXPECT_EQ(find("PageNumber")->get<eng::Text>()->text, "1 / 1") << "the drag is no swipe of the pages below";

  back();
  EXPECT_FALSE(active("BeforeAfterView"));
  EXPECT_FALSE(view.dirty.get()->sprite);  // its pictures are let go with it
  step();  // the key let go
  back();
  runSeconds(1);
  EXPECT_EQ(engine().activeScene(), "LoadingMenu");
}

TEST_F(CollectionTest, TheMainMenuButtonOpensTheCollection) {
  load("MainMenuScene");
  acceptNotice();
  click("CollectionBtn");
  runSeconds(1);
  ASSERT_EQ(engine().activeScene(), "LoadingMenu");
  EXPECT_EQ(loom::game(engine())._nameOfscene, "CollectionScene");
}

TEST(CarpetNames, EachKindOfCarpetIsNamedAsTheCardSaysIt) {
  struct Case {
    CleanedCarpet carpet;
    const char* name;
  };
  for (const Case& c : {Case{{CleanedCarpet::Kind::Level, 7}, "Level 7"}, Case{{CleanedCarpet::Kind::Endless, 31}, "Endless 31"},
                        Case{{CleanedCarpet::Kind::Day, 20270203}, "Carpet of 3 February 2027"},
                        Case{{CleanedCarpet::Kind::Day, 20281231}, "Carpet of 31 December 2028"}})
    EXPECT_EQ(loom::carpetName(c.carpet), c.name);
  EXPECT_EQ(loom::cardFileName({CleanedCarpet::Kind::Level, 7}, 20000), "Level 7 2024-10-04");
}

// Mean colourfulness (largest minus smallest channel) inside a box of the card.
float chroma(const art::Image& card, loom::CardBox box) {
  double sum = 0;
  long n = 0;
  for (int y = box.y; y < box.y + box.h; y += 3)
    for (int x = box.x; x < box.x + box.w; x += 3) {
      const std::uint8_t* p = card.px(x, y);
      sum += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
      ++n;
    }
  return static_cast<float>(sum / n);
}

TEST_F(CollectionTest, TheCardIsFourByFiveWithTheDirtyCarpetLeftAndTheCleanOneRight) {
  // A rectangular carpet and a shaped one (the first and last rows of the roster), an endless one
  // and a day's.
  for (const CleanedCarpet& carpet : {CleanedCarpet{CleanedCarpet::Kind::Level, loom::levelRoster().front().level},
                                      CleanedCarpet{CleanedCarpet::Kind::Level, loom::levelRoster().back().level},
                                      CleanedCarpet{CleanedCarpet::Kind::Endless, loom::firstEndlessLevel()},
                                      CleanedCarpet{CleanedCarpet::Kind::Day, 20270203}}) {
    SCOPED_TRACE(loom::carpetName(carpet));
    const art::Image card = loom::shareCard(engine(), carpet);
    ASSERT_EQ(card.w, 1080);
    ASSERT_EQ(card.h, 1350);
    // Dust greys the carpet: the before half is far less colourful than the after half.
    EXPECT_LT(chroma(card, loom::cardBeforeBox()), 0.7f * chroma(card, loom::cardAfterBox()));
  }
}

}  // namespace
