#pragma once
// The engine clock: time scale, scaled and unscaled frame time, scaled time since start and
// real (unscaled) time since start. Times are kept in double so long sessions do not drift.

namespace eng {

class Trace;

class Clock {
 public:
  static constexpr double kFixedStep = 0.02;
  // The one rule for "due" that tweens, scaled and real waits and invocations share: a moment
  // counts as reached once the clock is within a microsecond of it. Frame times and delays
  // carry rounding errors (sixty frames of 1/60 s may sum to a hair under 1 s, 0.4f is
  // 0.4000000059 s), and without the slack a step of n frames would end on frame n + 1.
  static constexpr double kDueSlack = 1e-6;
  static bool reached(double now, double moment) { return now + kDueSlack >= moment; }

  float timeScale() const { return timeScale_; }
  void setTimeScale(float s);
  Trace* trace = nullptr;  // records every change of the time scale

  // Frame time as the current callback sees it: the fixed step inside physics contacts.
  float deltaTime() const { return inFixedStep_ ? static_cast<float>(kFixedStep) : static_cast<float>(scaledDelta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  double time() const { return time_; }
  double realTime() const { return realTime_; }
  long frame() const { return frame_; }

  // Engine use: begin a frame lasting `unscaledDt` seconds.
  void advance(double unscaledDt) {
    unscaledDelta_ = unscaledDt;
    scaledDelta_ = unscaledDt * timeScale_;
    time_ += scaledDelta_;
    realTime_ += unscaledDt;
    ++frame_;
  }
  void setInFixedStep(bool v) { inFixedStep_ = v; }

 private:
  float timeScale_ = 1;
  double unscaledDelta_ = 0, scaledDelta_ = 0;
  double time_ = 0, realTime_ = 0;
  long frame_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace eng
