#pragma once
// How much work the device lets the game run on other threads. The browser build is made without
// thread support: there, work meant for another thread runs on the calling one, when awaited.
#include <algorithm>
#include <future>
#include <mutex>
#include <thread>

namespace eng {

#ifdef __EMSCRIPTEN__
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif

// Threads that parallel work may use, the calling one included: at least 1.
inline unsigned usableThreads() { return kWorkerThreads ? std::max(1u, std::thread::hardware_concurrency()) : 1u; }

// The policy for std::async of work meant for another thread.
inline constexpr std::launch kWorkerLaunch = kWorkerThreads ? std::launch::async : std::launch::deferred;

// A value made once per process on a worker thread: started by the first start(), future() or
// get(). finish() waits for a making that was started, before the program ends while everything
// it uses still exists; without threads nothing runs until awaited, so there it waits for nothing.
template <class T>
class MadeInBackground {
 public:
  explicit MadeInBackground(T (*make)()) : make_(make) {}
  void start() {
    std::call_once(once_, [this] { result_ = std::async(kWorkerLaunch, make_).share(); });
  }
  const std::shared_future<T>& future() {
    start();
    return result_;
  }
  const T& get() { return future().get(); }
  void finish() {
    if (kWorkerThreads && result_.valid()) result_.wait();
  }

 private:
  T (*make_)();
  std::once_flag once_;
  std::shared_future<T> result_;
};

}  // namespace eng
