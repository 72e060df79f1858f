#pragma once
// Pictures drawn for scenes, kept by key within a budget of bytes. A scene draws what it asks
// for when it is built; once it is built, pictures that it did not ask for are released, least
// recently used first, until the cache fits its budget. Pictures the current scene uses are never
// released, so the cache stays bounded by the budget plus one scene's pictures, however many
// levels exist.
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

class ImageCache {
 public:
  struct Stats {
    std::size_t bytes = 0, entries = 0, budget = 0;
    long hits = 0, misses = 0, released = 0;
    double drawSeconds = 0;  // time spent drawing the pictures that were not kept
  };

  explicit ImageCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

  // The picture under `key`, drawn now if it is not kept. The reference stays valid until the
  // next sceneBuilt() or clear().
  const art::Image& get(const std::string& key, const std::function<art::Image()>& draw);
  // The same, shared: valid for as long as it is held. Safe from any thread; the drawing runs
  // outside the cache's lock, so a picture drawn on a worker thread holds up no other request.
  std::shared_ptr<const art::Image> share(const std::string& key, const std::function<art::Image()>& draw);
  // Ends the current scene's requests and releases what does not fit the budget.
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
    long lastScene = 0;  // the scene count when the picture was last asked for
    long lastUse = 0;    // request counter at that moment: orders the release
  };
  // Marks a kept picture used by the current scene (the lock is held).
  std::shared_ptr<const art::Image> use(Entry& entry);
  void trim();

  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;
  std::size_t budget_, bytes_ = 0;
  long scene_ = 0, uses_ = 0, hits_ = 0, misses_ = 0, released_ = 0;
  double drawSeconds_ = 0;
};

// The process-wide cache behind cachedImage(); it hears every scene that is built.
ImageCache& imageCache();

}  // namespace loom::kit
