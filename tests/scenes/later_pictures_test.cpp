#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "art/image.h"
#include "scenes/image_cache.h"
#include "scenes/later_pictures.h"
#include "scenes/scene_kit.h"

namespace {

using loom::kit::laterPictures;

// A 12 x 8 picture whose bytes depend on `seed`, counting its drawings.
struct Painter {
  std::atomic<int> draws{0};
  std::function<art::Image()> of(int seed, int w = 12, int h = 8) {
    return [this, seed, w, h] {
      ++draws;
      art::Image img(w, h);
      for (std::size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = static_cast<std::uint8_t>(i * 7 + seed);
      return img;
    };
  }
};

class LaterPictures : public ::testing::Test {
 protected:
  void SetUp() override { loom::kit::imageCache().clear(); }
  void TearDown() override { loom::kit::imageCache().clear(); }
};

// Whoever reads the texture first, the frame (before the worker got to it) or the worker after
// the frame, the picture is drawn once and the texture holds exactly its bytes.
TEST_F(LaterPictures, TheTextureGetsThePicturesBytesWhetherReadFirstOrDrawnByTheWorker) {
  for (const bool readFirst : {true, false}) {
    SCOPED_TRACE(readFirst ? "read before the worker ran" : "drawn by the worker");
    loom::kit::imageCache().clear();
    Painter painter;
    const std::string key = readFirst ? "later-read" : "later-worker";
    eng::SpritePtr sprite = loom::kit::spriteDrawnLater(key, 12, 8, painter.of(3));
    ASSERT_EQ(sprite->rect.w, 12);
    ASSERT_EQ(sprite->rect.h, 8);
    EXPECT_TRUE(sprite->texture->waitingForFill());
    EXPECT_EQ(painter.draws, 0);
    if (!readFirst) {
      laterPictures().afterFrame();
      laterPictures().waitForWorker();
      EXPECT_EQ(painter.draws, 1);
    }
    const art::Image expected = painter.of(3)();
    const auto bytes = sprite->texture->raw();
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.rgba.begin(), expected.rgba.end()));
    EXPECT_FALSE(sprite->texture->waitingForFill());
    EXPECT_EQ(painter.draws, 2);  // the one above and the expected copy
    EXPECT_TRUE(loom::kit::imageCache().holds(key));
  }
}

// The worker never draws during the frame that asked: only what was asked before the last
// afterFrame() is drawn.
TEST_F(LaterPictures, NothingIsDrawnBeforeTheFrameThatAskedHasEnded) {
  Painter painter;
  eng::SpritePtr sprite = loom::kit::spriteDrawnLater("later-frame", 12, 8, painter.of(1));
  laterPictures().waitForWorker();
  EXPECT_EQ(painter.draws, 0);
  laterPictures().afterFrame();
  laterPictures().waitForWorker();
  EXPECT_EQ(painter.draws, 1);
}

// Two sprites of one key waiting together share one drawing; a key the cache keeps is made
// at once; a drawing of the wrong size is refused when read.
TEST_F(LaterPictures, OneKeyIsDrawnOnceAndAWrongSizeIsRefused) {
  Painter painter;
  eng::SpritePtr a = loom::kit::spriteDrawnLater("later-shared", 12, 8, painter.of(2));
  eng::SpritePtr b = loom::kit::spriteDrawnLater("later-shared", 12, 8, painter.of(2));
  EXPECT_NE(a->texture, b->texture);
  a->texture->raw();
  b->texture->raw();
  EXPECT_EQ(painter.draws, 1);

  eng::SpritePtr kept = loom::kit::spriteDrawnLater("later-shared", 12, 8, painter.of(2));
  EXPECT_FALSE(kept->texture->waitingForFill());
  EXPECT_EQ(painter.draws, 1);

  eng::SpritePtr wrong = loom::kit::spriteDrawnLater("later-wrong", 12, 9, painter.of(2));
  EXPECT_THROW(wrong->texture->raw(), std::logic_error);
}

}  // namespace
