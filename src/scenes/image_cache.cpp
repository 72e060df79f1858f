#include "scenes/image_cache.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/scene.h"

namespace loom::kit {

const art::Image& ImageCache::get(const std::string& key, const std::function<art::Image()>& draw) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    ++misses_;
    Entry entry;
    const auto start = std::chrono::steady_clock::now();
    entry.image = std::make_unique<const art::Image>(draw());
    drawSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    entry.bytes = entry.image->rgba.size();
    bytes_ += entry.bytes;
    it = entries_.emplace(key, std::move(entry)).first;
  } else {
    ++hits_;
  }
  it->second.lastScene = scene_;
  it->second.lastUse = ++uses_;
  return *it->second.image;
}

void ImageCache::sceneBuilt() {
  std::lock_guard lock(mutex_);
  trim();
  ++scene_;
}

void ImageCache::setBudget(std::size_t bytes) {
  std::lock_guard lock(mutex_);
  budget_ = bytes;
}

void ImageCache::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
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
  std::vector<std::map<std::string, Entry>::iterator> idle;
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.lastScene != scene_) idle.push_back(it);
  std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
  for (auto it : idle) {
    if (bytes_ <= budget_) break;
    bytes_ -= it->second.bytes;
    entries_.erase(it);
    ++released_;
  }
}

ImageCache& imageCache() {
  static ImageCache* cache = [] {
    static ImageCache instance(kImageBudget);
    eng::SceneRegistry::addBuiltListener([](const std::string&) { instance.sceneBuilt(); });
    return &instance;
  }();
  return *cache;
}

}  // namespace loom::kit
