#pragma once
// Stepwise routines as C++20 coroutines. A routine runs at once until its first wait; the
// engine resumes it in the frame its wait is over. Routines are owned by their component and
// are destroyed with it.
//
//   Routine Forward() { co_await Wait{0.5f}; ...; }
//   startRoutine(Forward());
#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

enum class WaitKind { None, Scaled, Real, Frame };

class Routine {
 public:
  struct promise_type {
    WaitKind waitKind = WaitKind::None;
    double resumeAt = 0;  // scaled or real time, by waitKind
    long resumeFrame = 0;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The awaitables. The current clock values are filled in by the engine when it suspends.
struct Wait {
  double seconds;  // scaled game time
};
struct WaitReal {
  double seconds;  // unscaled time
};
struct NextFrame {};

namespace detail {
// Set by the engine around every resume so that awaitables can stamp their resume time.
struct RoutineClock {
  static double time, realTime;
  static long frame;
};

struct TimedAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.waitKind = kind;
    if (kind == WaitKind::Scaled) p.resumeAt = RoutineClock::time + seconds;
    if (kind == WaitKind::Real) p.resumeAt = RoutineClock::realTime + seconds;
    if (kind == WaitKind::Frame) p.resumeFrame = RoutineClock::frame + 1;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::TimedAwaiter operator co_await(Wait w) { return {WaitKind::Scaled, w.seconds}; }
inline detail::TimedAwaiter operator co_await(WaitReal w) { return {WaitKind::Real, w.seconds}; }
inline detail::TimedAwaiter operator co_await(NextFrame) { return {WaitKind::Frame, 0}; }

}  // namespace eng
