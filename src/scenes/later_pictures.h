#pragma once
// Pictures of things that are hidden when their scene starts (closed panels, the reward
// calendar's carpets). Each gets its sprite and texture at once, at the picture's size, but the
// pixels are drawn later: after the frame that asked for them, by one worker thread in the
// background, so that neither the first frame nor the frame a panel opens waits for them. A
// texture read before its picture is drawn (a panel opened at once) draws it then, on the
// reading thread; a picture the worker is drawing at that moment is waited for.
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "art/image.h"
#include "platform/render/texture.h"

namespace loom::kit {

// A picture to be drawn once, by whichever thread asks first; it goes into the picture cache.
class LaterPicture {
 public:
  LaterPicture(std::string key, std::function<art::Image()> draw) : key_(std::move(key)), draw_(std::move(draw)) {}
  const std::string& key() const { return key_; }
  // The picture, drawn now on this thread unless it has been drawn or another thread is drawing it.
  const std::shared_ptr<const art::Image>& image();

 private:
  std::string key_;
  std::function<art::Image()> draw_;
  std::once_flag once_;
  std::shared_ptr<const art::Image> image_;
};

class LaterPictures {
 public:
  LaterPictures();
  ~LaterPictures();  // stop()

  // The picture for `key`: one still waiting for the same key is shared.
  std::shared_ptr<LaterPicture> ask(const std::string& key, std::function<art::Image()> draw);
  // Called after every frame: what was asked for so far may now be drawn. With worker threads,
  // one is started if none is running; without, one picture is drawn here and now.
  void afterFrame();
  // Blocks until everything released so far is drawn (for tests and measurements).
  void waitForWorker();
  // Stops the worker after the picture it is drawing and waits for it; what is left is drawn
  // when first read. Called before the program ends, while everything a drawing uses exists.
  void stop();

 private:
  std::shared_ptr<LaterPicture> nextReleased();
  void drawReleased();

  std::mutex mutex_;
  std::deque<std::weak_ptr<LaterPicture>> asked_, released_;
  std::future<void> worker_;
  bool stopping_ = false;
};

// The process-wide queue the scene kits use.
LaterPictures& laterPictures();

// A sprite of a `w` x `h` picture drawn later (or at once from the picture cache when it is
// kept). `draw` must return a picture of that size and must not refer to anything that ends
// with the scene's build.
eng::SpritePtr spriteDrawnLater(const std::string& key, int w, int h, std::function<art::Image()> draw,
                                float pixelsPerUnit = 100, eng::Vec2 pivot = {0.5f, 0.5f});

}  // namespace loom::kit
