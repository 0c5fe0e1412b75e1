#pragma once
// A timer of the window. It either ticks every interval while enabled, or, once aimed, ticks
// once at a moment on the window system's clock and is aimed again by its handler: a schedule
// kept in moments does not gather the lateness of each tick. Setting a value it already has
// changes nothing; any real change starts the interval over.

#include <cstdint>
#include <functional>
#include <optional>

namespace forms {

class Timer;

// Implemented by the shell (a window timer, a waitable timer) and by the tests' simulated clock.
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
  // A timer with neither an interval nor an aim never ticks.
  bool running() const { return enabled_ && (due_us_ || interval_ms_ > 0); }
  // The moment of the next tick of an aimed timer, in microseconds on the window system's clock.
  std::optional<std::int64_t> due_us() const { return due_us_; }
  // Whether an aimed timer's moment has come.
  bool DueBy(std::int64_t now_us) const { return running() && due_us_ && now_us >= *due_us_; }

  void SetInterval(int interval_ms);
  void SetEnabled(bool enabled);
  // Enables the timer for one tick at that moment. Disabling it drops the aim.
  void AimAt(std::int64_t due_us);

  // Called by the peer when the interval has passed or the moment has come. A handler that
  // does not aim the timer again, or fails before it can, leaves it aimed one interval on: a
  // tick is never lost for good.
  void Tick();
  std::function<void()> OnTimer;

  void BindPeer(TimerPeer* peer);

 private:
  void Changed();

  int interval_ms_;
  bool enabled_;
  std::optional<std::int64_t> due_us_;
  TimerPeer* peer_ = nullptr;
};

}  // namespace forms
