#pragma once
// A timer of the window: ticks every interval while enabled. Setting a value it already has
// changes nothing; any real change starts the interval over.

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
  Timer(int interval_ms, bool enabled) : interval_ms_(interval_ms), enabled_(enabled) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int interval_ms() const { return interval_ms_; }
  bool enabled() const { return enabled_; }
  // A timer with no interval never ticks.
  bool running() const { return enabled_ && interval_ms_ > 0; }
  void SetInterval(int interval_ms);
  void SetEnabled(bool enabled);
  // Starts the interval over from now, for a tick handled outside the timer's own.
  void Restart() { Changed(); }

  // Called by the peer when the interval has passed.
  void Tick();
  std::function<void()> OnTimer;

  void BindPeer(TimerPeer* peer);

 private:
  void Changed();

  int interval_ms_;
  bool enabled_;
  TimerPeer* peer_ = nullptr;
};

}  // namespace forms
