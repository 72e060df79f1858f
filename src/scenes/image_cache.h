#pragma once
// Pictures drawn for scenes, kept by key within a budget of bytes. A scene draws what it asks
// for while it is built (and what it draws later, for its hidden panels). When the next scene
// starts, the large pictures that only one scene ever asked for (a level's own carpet and looks)
// are released at once, so that the new scene is not built on top of them; once the new scene is
// built, pictures that it did not ask for are released, least recently used first, until the
// cache fits its budget. Pictures the current scene uses are never released, so the cache stays
// bounded by the budget plus one scene's pictures, however many levels exist.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "art/image.h"

namespace loom::kit {

// A level's own pictures take about 40 MiB; this keeps the shared ones and one level's spares.
inline constexpr std::size_t kImageBudget = 64u << 20;
// Pictures of this size and more that one scene alone asked for go when the next scene starts
// (a level's carpet and looks take about 4 MiB each); smaller ones cost more to draw again than
// they hold, and stay for the budget to decide.
inline constexpr std::size_t kLargePicture = 1u << 20;

class ImageCache {
 public:
  struct Stats {
    std::size_t bytes = 0, entries = 0, budget = 0;
    long hits = 0, misses = 0, released = 0;
    double drawSeconds = 0;  // time spent drawing the pictures that were not kept
  };

  explicit ImageCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

  // The picture under `key`, drawn now if it is not kept. The reference stays valid until the
  // next sceneStarting() or clear().
  const art::Image& get(const std::string& key, const std::function<art::Image()>& draw);
  // The same, shared: valid for as long as it is held. Safe from any thread; the drawing runs
  // outside the cache's lock, so a picture drawn on a worker thread holds up no other request.
  std::shared_ptr<const art::Image> share(const std::string& key, const std::function<art::Image()>& draw);
  // Ends the current scene's requests (the old scene is gone, a new one is about to be built)
  // and releases the large pictures that only one scene asked for.
  void sceneStarting();
  // Releases what does not fit the budget once the new scene has asked for its pictures.
  void sceneBuilt();
  void setBudget(std::size_t bytes);
  // Forgets every picture (for measuring builds from nothing).
  void clear();
  Stats stats() const;
  bool holds(const std::string& key) const;

 private:
  struct Entry {
    std::shared_ptr<const art::Image> image;
    std::size_t bytes = 0;
    long lastScene = -1;  // the scene count when the picture was last asked for
    long lastUse = 0;     // request counter at that moment: orders the release
  };
  using Kept = std::map<std::string, Entry>;
  // Marks a kept picture used by the current scene (the lock is held).
  std::shared_ptr<const art::Image> use(Kept::value_type& kept);
  void release(Kept::iterator it);
  void trim();

  mutable std::mutex mutex_;
  Kept entries_;
  // How many scenes asked for each key, also for pictures since released: a picture asked for
  // again by another scene is shared, and is not released at the next scene's start.
  std::map<std::string, long> askedBy_;
  std::size_t budget_, bytes_ = 0;
  long scene_ = 0, uses_ = 0, hits_ = 0, misses_ = 0, released_ = 0;
  double drawSeconds_ = 0;
};

// The process-wide cache behind cachedImage(); it hears every scene that is built.
ImageCache& imageCache();

}  // namespace loom::kit
