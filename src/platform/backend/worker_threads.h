#pragma once
// How much work the device lets the game run on other threads. The browser build is made without
// thread support: there, work meant for another thread runs on the calling one, when awaited.
#include <algorithm>
#include <future>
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

}  // namespace eng
