/*
 * Passes pictures through two queues: ask() enters them in asked_, afterFrame() shifts them to
 * released_, and a worker, or the frame itself without worker threads, draws from there. The
 * queues hold weak pointers; in spriteDrawnLater() the texture's fill callback owns the picture,
 * so one whose texture is gone drops out undrawn. mutex_ guards the queues and stopping_ but not
 * worker_, so afterFrame(), waitForWorker() and stop() must not run at the same time.
 */
#include "scenes/later_pictures.h"

#include <algorithm>
#include <stdexcept>

#include "art/rows.h"
#include "platform/backend/worker_threads.h"
#include "scenes/image_cache.h"
#include "scenes/scene_kit.h"

namespace loom::kit {

const std::shared_ptr<const art::Image>& LaterPicture::image() {
  // If the drawing throws, the flag stays unset and the next caller tries again.
  std::call_once(once_, [this] { image_ = imageCache().share(key_, draw_); });
  return image_;
}

// The cache is made first so that it outlives the worker, which draws into it.
LaterPictures::LaterPictures() { imageCache(); }

LaterPictures::~LaterPictures() { stop(); }

void LaterPictures::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Waits without the lock, because the worker needs it in nextReleased() to see stopping_;
  // holding it here would deadlock.
  if (worker_.valid()) worker_.wait();
}

std::shared_ptr<LaterPicture> LaterPictures::ask(const std::string& key, std::function<art::Image()> draw) {
  std::lock_guard lock(mutex_);
  // A picture the worker has already taken is in neither queue. A new request for its key then
  // gets a second LaterPicture, and the cache settles which drawing is kept.
  for (auto* queue : {&asked_, &released_}) {
    std::erase_if(*queue, [](const std::weak_ptr<LaterPicture>& waiting) { return waiting.expired(); });
    for (const auto& waiting : *queue)
      if (auto picture = waiting.lock(); picture && picture->key() == key) return picture;
  }
  auto picture = std::make_shared<LaterPicture>(key, std::move(draw));
  asked_.push_back(picture);
  return picture;
}

std::shared_ptr<LaterPicture> LaterPictures::nextReleased() {
  std::lock_guard lock(mutex_);
  while (!stopping_ && !released_.empty()) {
    // The shared pointer taken here keeps the picture alive while it is drawn, even if its texture
    // goes meanwhile.
    auto picture = released_.front().lock();
    released_.pop_front();
    if (picture) return picture;  // else its texture is gone: nothing to draw
  }
  return nullptr;
}

void LaterPictures::drawReleased() {
  const art::RowsOnThisThread oneThread;  // the frames keep the other cores
  while (auto picture = nextReleased()) picture->image();
}

void LaterPictures::afterFrame() {
  {
    std::lock_guard lock(mutex_);
    std::move(asked_.begin(), asked_.end(), std::back_inserter(released_));
    asked_.clear();
    if (stopping_ || released_.empty()) return;
  }
  if constexpr (eng::kWorkerThreads) {
    // A wait of zero seconds only asks whether the worker has finished. If it is still running it
    // may take the new pictures itself; any it leaves are picked up after a later frame. Replacing
    // the future of a running worker would block the frame until that worker ended.
    if (worker_.valid() && worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    worker_ = std::async(eng::kWorkerLaunch, [this] { drawReleased(); });
  } else if (auto picture = nextReleased()) {
    picture->image();
  }
}

void LaterPictures::waitForWorker() {
  for (;;) {
    if (worker_.valid()) worker_.wait();
    {
      std::lock_guard lock(mutex_);
      if (stopping_ || released_.empty()) return;
    }
    // Released while the last worker was finding its queue empty.
    worker_ = std::async(eng::kWorkerLaunch, [this] { drawReleased(); });
  }
}

LaterPictures& laterPictures() {
  static LaterPictures pictures;
  return pictures;
}

eng::SpritePtr spriteDrawnLater(const std::string& key, int w, int h, std::function<art::Image()> draw,
                                float pixelsPerUnit, eng::Vec2 pivot) {
  if (imageCache().holds(key)) return sprite(key, draw, pixelsPerUnit, pivot);
  auto texture = std::make_shared<eng::Texture>(w, h);
  texture->name = key;
  texture->fillOnFirstUse([picture = laterPictures().ask(key, std::move(draw)), w, h] {
    const std::shared_ptr<const art::Image>& image = picture->image();
    // The texture was sized before the picture existed, so a mismatch can show only here, when the
    // pixels are first needed.
    if (image->w != w || image->h != h)
      throw std::logic_error("picture '" + picture->key() + "' is " + std::to_string(image->w) + " x " +
                             std::to_string(image->h) + ", its texture " + std::to_string(w) + " x " + std::to_string(h));
    return eng::Texture::SharedBytes{image, image->rgba};
  });
  return eng::makeSprite(std::move(texture), pixelsPerUnit, pivot);
}

}  // namespace loom::kit
