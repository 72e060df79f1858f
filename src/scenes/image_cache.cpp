/*
 * Looks pictures up by key under a mutex, draws missing ones outside it, and stamps each request
 * with the scene number and a running use count. Those stamps decide what is released when a scene
 * starts and once it is built; imageCache() hooks both moments to the scene registry. A release
 * drops only the cache's own share, so a caller holding the shared pointer keeps its picture.
 */
#include "scenes/image_cache.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/scene.h"

namespace loom::kit {

const art::Image& ImageCache::get(const std::string& key, const std::function<art::Image()>& draw) {
  // The pointer returned by share() ends with this line; the reference stays good because the
  // entry still owns the picture.
  return *share(key, draw);
}

std::shared_ptr<const art::Image> ImageCache::share(const std::string& key, const std::function<art::Image()>& draw) {
  {
    std::lock_guard lock(mutex_);
    if (auto it = entries_.find(key); it != entries_.end()) {
      ++hits_;
      return use(*it);
    }
  }
  const auto start = std::chrono::steady_clock::now();
  auto image = std::make_shared<const art::Image>(draw());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Two threads can miss on the same key and both draw; each is counted as a miss and adds its
  // drawing time.
  std::lock_guard lock(mutex_);
  drawSeconds_ += seconds;
  ++misses_;
  auto [it, added] = entries_.try_emplace(key);
  if (added) {  // else another thread drew it meanwhile: the first one drawn is kept
    it->second.image = std::move(image);
    it->second.bytes = it->second.image->rgba.size();
    bytes_ += it->second.bytes;
  }
  return use(*it);
}

std::shared_ptr<const art::Image> ImageCache::use(Kept::value_type& kept) {
  Entry& entry = kept.second;
  // Counts a scene once however often it asks. A new entry has lastScene -1, which matches no
  // scene, so its first request counts too.
  if (entry.lastScene != scene_) ++askedBy_[kept.first];
  entry.lastScene = scene_;
  entry.lastUse = ++uses_;
  return entry.image;
}

void ImageCache::release(Kept::iterator it) {
  bytes_ -= it->second.bytes;
  entries_.erase(it);
  ++released_;
}

void ImageCache::sceneStarting() {
  std::lock_guard lock(mutex_);
  ++scene_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken before the release, which invalidates `it` but no other iterator of the map.
    const auto next = std::next(it);
    // A 4 MiB picture asked for in scenes 1 and 2 has count 1 when scene 2 starts and is released;
    // drawn again, it reaches 2 and survives the start of scene 3.
    if (it->second.bytes >= kLargePicture && askedBy_[it->first] == 1) release(it);
    it = next;
  }
}

void ImageCache::sceneBuilt() {
  std::lock_guard lock(mutex_);
  trim();
}

void ImageCache::setBudget(std::size_t bytes) {
  std::lock_guard lock(mutex_);
  // Releases nothing by itself; the new budget takes effect at the next sceneBuilt().
  budget_ = bytes;
}

void ImageCache::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  askedBy_.clear();
  bytes_ = 0;
}

ImageCache::Stats ImageCache::stats() const {
  std::lock_guard lock(mutex_);
  return {bytes_, entries_.size(), budget_, hits_, misses_, released_, drawSeconds_};
}

bool ImageCache::holds(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return entries_.count(key) != 0;
}

void ImageCache::trim() {
  if (bytes_ <= budget_) return;
  std::vector<Kept::iterator> idle;
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.lastScene != scene_) idle.push_back(it);
  std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
  // With a budget of 64 MiB, 70 MiB kept and idle pictures of 4 MiB each, two go and 62 MiB
  // remain.
  for (auto it : idle) {
    if (bytes_ <= budget_) break;
    release(it);
  }
}

ImageCache& imageCache() {
  static ImageCache* cache = [] {
    static ImageCache instance(kImageBudget);
    eng::SceneRegistry::addBuildListener([](const std::string&) { instance.sceneStarting(); });
    eng::SceneRegistry::addBuiltListener([](const std::string&) { instance.sceneBuilt(); });
    return &instance;
  }();
  return *cache;
}

}  // namespace loom::kit
