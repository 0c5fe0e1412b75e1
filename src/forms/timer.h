#pragma once
// A timer of the window: ticks every interval while enabled. Setting a value it already has
// changes nothing; any real change starts the interval over. Intervals are kept in
// microseconds, so a tick can be aimed finer than a millisecond where the system allows it.

#include <cstdint>
#include <functional>

namespace forms {

class Timer;

// Implemented by the shell (a window timer) and by the tests' simulated clock.
class TimerPeer {
 public:
  virtual ~TimerPeer() = default;
  virtual void TimerChanged(Timer& timer) = 0;
};

class Timer {
 public:
  Timer(int interval_ms, bool enabled)
      : interval_us_(std::int64_t{interval_ms} * 1000), enabled_(enabled) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Rounded up: a timer never fires before its interval.
  int interval_ms() const { return static_cast<int>((interval_us_ + 999) / 1000); }
  std::int64_t interval_us() const { return interval_us_; }
  bool enabled() const { return enabled_; }
  // A timer with no interval never ticks.
  bool running() const { return enabled_ && interval_us_ > 0; }
  void SetInterval(int interval_ms) { SetIntervalUs(std::int64_t{interval_ms} * 1000); }
  void SetIntervalUs(std::int64_t interval_us);
  void SetEnabled(bool enabled);
  // Starts the interval over from now, for a tick handled outside the timer's own.
  void Restart() { Changed(); }

  // Called by the peer when the interval has passed.
  void Tick();
  std::function<void()> OnTimer;

  void BindPeer(TimerPeer* peer);

 private:
  void Changed();

  std::int64_t interval_us_;
  bool enabled_;
  TimerPeer* peer_ = nullptr;
};

}  // namespace forms
